#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "conf/ScriptedAnswers.h"
#include "conf/VisibleText.h"
#include "platform/FileSystem.h"

namespace sx {

namespace confExitCodes {
inline constexpr int done = 0;      // shown, sound, written
inline constexpr int found = 1;     // check found something; set refused a value
inline constexpr int unusable = 2;  // usage error; a file that cannot be read or used
inline constexpr int writeFailed = 255;
}  // namespace confExitCodes

// Where a command's text goes, where a file named "-" is read from, where `set` takes the
// password from and what opens the file.
struct ConfIo {
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    PasswordLines& passwords;
    FileSystem& files;
    TextCharset charset = TextCharset::utf8;  // of the terminal that shows the text output
};

// Runs `sxconf` with the arguments after the program's name; returns the exit code.
int runConf(const std::vector<std::string>& args, ConfIo io);

}  // namespace sx
