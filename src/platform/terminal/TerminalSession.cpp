#include "platform/terminal/TerminalSession.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

// The output descriptor is left blocking (its flags are shared with the shell on the same
// terminal): each write waits first until the terminal takes bytes or a signal comes, and a
// write that blocks part-way returns when a signal interrupts it.
void TerminalSession::write(std::string_view bytes) {
    while (!bytes.empty()) {
        std::array<pollfd, 2> fds = {{{output_, POLLOUT, 0}, {signals_.eventFd(), POLLIN, 0}}};
        int ready = poll(fds.data(), fds.size(), outputWait());
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            return;  // the limit has passed, or the terminal is gone
        }
        if ((fds[1].revents & POLLIN) != 0) {
            signals_.collectEvents();
        }
        if ((fds[0].revents & POLLOUT) == 0) {
            continue;
        }
        ssize_t written = ::write(output_, bytes.data(), bytes.size());
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

int TerminalSession::outputWait() const {
    std::optional<Clock::time_point> limit = restoreBy_;
    if (std::optional<Clock::time_point> interrupted = signals_.interruptedAt()) {
        limit = std::min(limit.value_or(Clock::time_point::max()), *interrupted + drainLimit);
    }
    if (!limit) {
        return -1;
    }
    auto left = std::chrono::ceil<std::chrono::milliseconds>(*limit - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

TerminalSize TerminalSession::measure() {
    winsize size{};
    TerminalSize measured;
    if (ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        measured = {size.ws_row, size.ws_col};
    }
    return measured;
}

// The modes are set at once, not after a drain that a stalled terminal would never end; what
// was written before has been processed under the modes it was written with.
void TerminalSession::enter() {
    termios modes = rawModes(saved_);
    tcsetattr(input_, TCSANOW, &modes);
    write(caps_.keypadOn + caps_.cursorNormal);
    active_ = true;
    armCrashRestore();
}

void TerminalSession::restore(std::string_view lastBytes) {
    if (!active_) {
        return;
    }
    restoreBy_ = Clock::now() + drainLimit;
    write(lastBytes);
    signals_.disarmCrashRestore();
    write(caps_.keypadOff + caps_.cursorNormal);
    tcsetattr(input_, TCSANOW, &saved_);
    restoreBy_.reset();
    active_ = false;
}

void TerminalSession::suspend(std::string_view lastBytes) {
    restore(lastBytes);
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
