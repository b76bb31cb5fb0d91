#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "conf/ConfCommands.h"
#include "conf/PasswordInput.h"
#include "platform/terminal/PosixFileSystem.h"
#include "support/TestRun.h"

namespace sx::test {

struct ConfResult {
    int code;
    std::string out;
    std::string err;
};

// Runs sxconf in-process on the files, with the given standard input for passwords.
inline ConfResult runConfOn(FileSystem& files, const std::vector<std::string>& args,
                            const std::string& input = "",
                            TextCharset charset = TextCharset::utf8) {
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in(input);
    StreamPasswordLines lines(in);
    int code = runConf(args, {out, err, in, lines, files, charset});
    return {code, out.str(), err.str()};
}

// The same on the real file system.
inline ConfResult runConfWith(const std::vector<std::string>& args, const std::string& input = "",
                              TextCharset charset = TextCharset::utf8) {
    PosixFileSystem files;
    return runConfOn(files, args, input, charset);
}

// A password stored complemented, with its length, as the writer stores it.
inline void storePassword(Bytes& b, std::uint32_t offset, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        b[offset + i] = static_cast<std::uint8_t>(255 - static_cast<unsigned char>(text[i]));
    }
    b[offset + 15] = static_cast<std::uint8_t>(text.size());
}

}  // namespace sx::test
