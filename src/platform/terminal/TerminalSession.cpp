#include "platform/terminal/TerminalSession.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace sx {
namespace {

// The run's modes derived from the terminal's own.
termios rawModes(const termios& original) {
    termios modes = original;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXANY | ICRNL | INLCR | IGNCR | ISTRIP);
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    modes.c_lflag |= ISIG;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

}  // namespace

TerminalSession::TerminalSession(int inputFd, int outputFd, const TerminalCapabilities& caps,
                                 TerminalSignals& signals)
    : input_(inputFd), output_(outputFd), caps_(caps), signals_(signals) {
    if (tcgetattr(input_, &saved_) != 0) {
        throw TerminalError("cannot read the terminal's modes");
    }
    enter();
}

void TerminalSession::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        ssize_t written = ::write(output_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

TerminalSize TerminalSession::measure() {
    winsize size{};
    TerminalSize measured;
    if (ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        measured = {size.ws_row, size.ws_col};
    }
    return measured;
}

void TerminalSession::enter() {
    termios modes = rawModes(saved_);
    tcsetattr(input_, TCSADRAIN, &modes);
    write(caps_.keypadOn + caps_.cursorNormal);
    active_ = true;
    armCrashRestore();
}

void TerminalSession::restore() {
    if (!active_) {
        return;
    }
    signals_.disarmCrashRestore();
    write(caps_.keypadOff + caps_.cursorNormal);
    tcsetattr(input_, TCSADRAIN, &saved_);
    active_ = false;
}

void TerminalSession::suspend() {
    restore();
    struct sigaction stop {};
    struct sigaction ours {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
    enter();
}

void TerminalSession::setCrashCursor(std::string_view cursorMove) {
    if (cursorMove == crashCursor_) {
        return;
    }
    crashCursor_ = cursorMove;
    if (active_) {
        armCrashRestore();
    }
}

// A crash leaves attributes and modes off and the cursor where the run's end would put it,
// with the rows from there down in the terminal's own colours.
void TerminalSession::armCrashRestore() {
    std::string below = crashCursor_.empty() ? std::string() : crashCursor_ + caps_.eraseBelow;
    signals_.armCrashRestore(input_, saved_,
                             caps_.lineDrawingOff + caps_.attributesOff + caps_.keypadOff +
                                 caps_.cursorNormal + below);
}

}  // namespace sx
