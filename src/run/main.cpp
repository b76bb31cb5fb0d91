#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "platform/terminal/StandardDescriptors.h"
#include "platform/terminal/TerminalPlatform.h"
#include "run/ExitCodes.h"
#include "run/ProgramNotices.h"
#include "run/RunDriver.h"

#ifndef SX_VERSION
#error "SX_VERSION must name the release"
#endif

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

// What --help or --version alone, as the whole tail, prints instead of the dialogue; empty
// for any other tail, which keeps its meaning.
std::string noticeAskedFor(int argc, char** argv) {
    std::string_view only = argc == 2 ? argv[1] : "";
    if (only == "--help") {
        return sx::setupUsage("sxsetup", "Needs a terminal of at least 80 x 24; see sxsetup(1).\n");
    }
    if (only == "--version") {
        return "sxsetup " SX_VERSION "\n" + std::string(sx::copyrightNotice);
    }
    return "";
}

// Prints a notice on standard output; a failed write (a full disk) is a failure.
int printNotice(const std::string& notice) {
    bool written = std::fwrite(notice.data(), 1, notice.size(), stdout) == notice.size();
    int error = errno;
    if (std::fclose(stdout) != 0 && written) {
        written = false;
        error = errno;
    }
    return written ? 0 : complain("standard output: " + std::string(std::strerror(error)));
}

}  // namespace

int main(int argc, char** argv) {
    if (!sx::openStandardDescriptors()) {
        return sx::exitCodes::fatal;
    }
    if (std::string notice = noticeAskedFor(argc, argv); !notice.empty()) {
        return printNotice(notice);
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
