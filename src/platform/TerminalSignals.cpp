/*
 * Turns signals into events that the program collects when it is ready for them. Ordinary signals
 * put one byte into a pipe, which takeEvents empties; a crash signal instead puts the terminal
 * back from stored bytes and modes, then takes its default action. The handlers share static
 * state, so only one object of this class may live at a time.
 */
#include "platform/TerminalSignals.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/TerminalCapabilities.h"

namespace sx {
namespace {

struct HandledSignal {
    int number;
    char event;  // 0: a crash
};

constexpr std::array<HandledSignal, TerminalSignals::handledSignals> signalTable = {{
    {SIGINT, 'i'},
    {SIGQUIT, 'i'},
    {SIGTERM, 'i'},
    {SIGHUP, 'i'},
    {SIGTSTP, 'z'},
    {SIGWINCH, 'w'},
    {SIGCONT, 'c'},
    {SIGSEGV, 0},
    {SIGABRT, 0},
    {SIGBUS, 0},
    {SIGFPE, 0},
    {SIGILL, 0},
}};

// A signal handler can reach nothing but static storage, so what the handlers need lives
// here and nowhere else: the pipe's write end and what a crash restores.
struct CrashRestore {
    volatile std::sig_atomic_t armed = 0;
    int fd = -1;
    termios modes{};
    std::array<char, 512> bytes{};
    std::size_t length = 0;
};
int eventWriteFd = -1;
CrashRestore crashRestore;

char eventOf(int number) {
    for (const HandledSignal& handled : signalTable) {
        if (handled.number == number) {
            return handled.event;
        }
    }
    return 0;
}

void onEvent(int number) {
    // write may change errno, and the interrupted code may be just about to read it.
    int savedErrno = errno;
    char event = eventOf(number);
    [[maybe_unused]] ssize_t written = write(eventWriteFd, &event, 1);
    errno = savedErrno;
}

// Only async-signal-safe calls: write, ioctl, tcsetattr, raise.
void onCrash(int number) {
    if (crashRestore.armed != 0) {
        ioctl(crashRestore.fd, KIOCSOUND, 0);  // a console tone must not sound on
        [[maybe_unused]] ssize_t written =
            write(crashRestore.fd, crashRestore.bytes.data(), crashRestore.length);
        tcsetattr(crashRestore.fd, TCSANOW, &crashRestore.modes);
    }
    raise(number);  // the handler was reset on entry: this is the default action
}

}  // namespace

TerminalSignals::TerminalSignals() {
    std::array<int, 2> fds{};
    // Non-blocking at both ends: a handler does not hang on a full pipe, where the event is
    // dropped, and takeEvents stops at an empty one.
    if (pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw TerminalError(std::string("cannot set up signal handling: ") + std::strerror(errno));
    }
    readFd_ = fds[0];
    eventWriteFd = fds[1];
    for (std::size_t i = 0; i < signalTable.size(); ++i) {
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        bool crash = signalTable[i].event == 0;
        action.sa_handler = crash ? onCrash : onEvent;
        // SA_NODEFER lets the signal raised inside onCrash arrive at once, while SA_RESTART lets
        // many interrupted system calls go on instead of failing with EINTR.
        action.sa_flags = static_cast<int>(crash ? SA_RESETHAND | SA_NODEFER : SA_RESTART);
        sigaction(signalTable[i].number, &action, &previous_[i]);
    }
}

TerminalSignals::~TerminalSignals() {
    // The old handlers return before the pipe is closed, so onEvent cannot write to a descriptor
    // that is gone or reused.
    for (std::size_t i = 0; i < signalTable.size(); ++i) {
        sigaction(signalTable[i].number, &previous_[i], nullptr);
    }
    disarmCrashRestore();
    close(eventWriteFd);
    close(readFd_);
    eventWriteFd = -1;
}

std::vector<SignalEvent> TerminalSignals::takeEvents() {
    std::vector<SignalEvent> events;
    std::array<char, 64> buffer{};
    ssize_t count = 0;
    while ((count = read(readFd_, buffer.data(), buffer.size())) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            // The byte is cast directly, so the values of SignalEvent have to match the characters
            // in signalTable.
            events.push_back(static_cast<SignalEvent>(buffer[static_cast<std::size_t>(i)]));
        }
    }
    return events;
}

void TerminalSignals::armCrashRestore(int fd, const termios& modes, std::string_view bytes) {
    // Disarmed first and armed last, so that a crash in between does not use half-changed fields.
    // Bytes beyond the 512 of the buffer are cut off.
    crashRestore.armed = 0;
    crashRestore.fd = fd;
    crashRestore.modes = modes;
    crashRestore.length = std::min(bytes.size(), crashRestore.bytes.size());
    std::copy_n(bytes.begin(), crashRestore.length, crashRestore.bytes.begin());
    crashRestore.armed = 1;
}

void TerminalSignals::disarmCrashRestore() {
    crashRestore.armed = 0;
}

}  // namespace sx
