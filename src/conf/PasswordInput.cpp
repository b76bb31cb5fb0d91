#include "conf/PasswordInput.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace sx {
namespace {

// A line without its line end (also a DOS one), read straight into a secret. A line longer than
// a secret holds keeps its first characters, far too many for a password all the same.
std::optional<SecretText> readLine(std::istream& in) {
    SecretText line;
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') {
            break;
        }
        line.push_back(c);
    }
    if (!any) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

const char* promptFor(PasswordStep step) {
    switch (step) {
        case PasswordStep::oldPassword:
            return "Old password (Enter keeps it): ";
        case PasswordStep::newPassword:
            return "New password: ";
        default:
            return "Re-type new password: ";
    }
}

// Switches the terminal's echo off for one scope. Signal keys are off too, so that no
// interrupt key can leave the terminal silent; it ends the line instead. A signal sent from
// elsewhere that ends the process switches echo on again first.
class EchoOff {
public:
    explicit EchoOff(SignalRestore& restore)
        : restore_(restore), active_(::tcgetattr(STDIN_FILENO, &saved_) == 0) {
        if (active_) {
            restore_.arm(STDIN_FILENO, saved_, "");
            termios quiet = saved_;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ISIG);
            quiet.c_cc[VEOL] = saved_.c_cc[VINTR];
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    char interruptKey() const { return static_cast<char>(saved_.c_cc[VINTR]); }
    ~EchoOff() {
        if (active_) {
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
            restore_.disarm();
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    SignalRestore& restore_;
    termios saved_{};
    bool active_;
};

// One line typed at the terminal; the interrupt key gives "!", which abandons.
std::optional<SecretText> readTerminalLine(char interruptKey) {
    SecretText line;
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1) {
        if (c == '\n') {
            return line;
        }
        if (c == interruptKey) {
            return SecretText("!");
        }
        line.push_back(c);
    }
    if (line.empty()) {
        return std::nullopt;
    }
    return line;
}

}  // namespace

std::optional<SecretText> StreamPasswordLines::next(PasswordStep step) {
    if (step == PasswordStep::retype) {
        return newLine_.copy();
    }
    std::optional<SecretText> line = readLine(in_);
    if (line && step == PasswordStep::newPassword) {
        newLine_ = line->copy();
    }
    return line;
}

// Echo goes off before the prompt appears, so that nothing typed at the prompt is shown.
std::optional<SecretText> TerminalPasswordLines::next(PasswordStep step) {
    std::optional<SecretText> line;
    {
        EchoOff quiet(restore_);
        std::fputs(promptFor(step), stderr);
        std::fflush(stderr);
        line = readTerminalLine(quiet.interruptKey());
    }
    std::fputs("\n", stderr);
    return line;
}

}  // namespace sx
