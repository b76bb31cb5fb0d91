// sxconf: shows, checks and changes a Sentinex program file's settings from the command line.
#include <unistd.h>

#include <iostream>

#include "conf/ConfCommands.h"
#include "conf/PasswordInput.h"
#include "platform/PosixFileSystem.h"
#include "platform/StandardDescriptors.h"

int main(int argc, char** argv) {
    if (!sx::openStandardDescriptors()) {
        return sx::confExitCodes::unusable;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    sx::StreamPasswordLines piped(std::cin);
    sx::SignalRestore restore;
    sx::TerminalPasswordLines typed(restore);
    sx::PasswordLines& passwords =
        ::isatty(STDIN_FILENO) ? static_cast<sx::PasswordLines&>(typed) : piped;
    sx::PosixFileSystem files;
    return sx::runConf(args, {std::cout, std::cerr, passwords, files});
}
