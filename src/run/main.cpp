#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/terminal/StandardDescriptors.h"
#include "platform/terminal/TerminalPlatform.h"
#include "run/ExitCodes.h"
#include "run/RunDriver.h"

namespace {

// The program's arguments joined by single blanks.
std::string commandTail(int argc, char** argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            tail += ' ';
        }
        tail += argv[i];
    }
    return tail;
}

// Messages on standard error start with the command's name, as Unix programs' do.
int complain(const std::string& message) {
    std::fprintf(stderr, "sxsetup: %s\n", message.c_str());
    return sx::exitCodes::fatal;
}

}  // namespace

int main(int argc, char** argv) {
    if (!sx::openStandardDescriptors()) {
        return sx::exitCodes::fatal;
    }
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        return complain("standard input and standard output must be a terminal");
    }
    std::setlocale(LC_CTYPE, "");
    try {
        sx::TerminalPlatform terminal;
        return sx::runSetup(terminal.platform(), commandTail(argc, argv));
    } catch (const sx::TerminalError& error) {
        return complain(error.what());
    } catch (const std::exception& error) {
        return complain(std::string("stopped by an internal error: ") + error.what());
    }
}
