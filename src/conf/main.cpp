// sxconf: shows, checks and changes a Sentinex program file's settings from the command line.
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "conf/ConfCommands.h"
#include "conf/DescriptorInput.h"
#include "conf/PasswordInput.h"
#include "platform/terminal/PosixFileSystem.h"
#include "platform/terminal/StandardDescriptors.h"

namespace {

// The command's exit code, or writeFailed when its output did not all reach standard output
// (a full disk, a closed pipe's reader gone, a device error): that is said on standard error.
int afterOutput(int code) {
    std::cout.flush();
    bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    int error = errno;
    if (std::fclose(stdout) != 0 && !failed) {
        failed = true;
        error = errno;
    }
    if (!failed) {
        return code;
    }
    std::fprintf(stderr, "sxconf: standard output: %s\n", std::strerror(error));
    return sx::confExitCodes::writeFailed;
}

}  // namespace

int main(int argc, char** argv) {
    if (!sx::openStandardDescriptors()) {
        return sx::confExitCodes::unusable;
    }
    std::setlocale(LC_CTYPE, "");
    bool utf8 = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::vector<std::string> args(argv + 1, argv + argc);
    sx::StreamPasswordLines piped(std::cin);
    sx::SignalRestore restore;
    sx::TerminalPasswordLines typed(restore);
    sx::PasswordLines& passwords =
        ::isatty(STDIN_FILENO) ? static_cast<sx::PasswordLines&>(typed) : piped;
    sx::PosixFileSystem files;
    sx::DescriptorInput standardInput(STDIN_FILENO);
    std::istream in(&standardInput);
    sx::TextCharset charset = utf8 ? sx::TextCharset::utf8 : sx::TextCharset::other;
    return afterOutput(sx::runConf(args, {std::cout, std::cerr, in, passwords, files, charset}));
}
