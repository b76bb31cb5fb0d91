#pragma once

#include <termios.h>

#include <array>
#include <chrono>
#include <csignal>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/terminal/SignalRestore.h"

namespace sx {

// What the signal handlers pass on to the program's main flow.
enum class SignalEvent : char {
    interrupt = 'i',  // Ctrl-C, Ctrl-\, SIGTERM, SIGHUP: abandon the run
    suspend = 'z',    // Ctrl-Z
    resize = 'w',     // the window changed its size
    resume = 'c',     // the process goes on after a stop
};

// The signal handlers of a terminal run; one instance at a time. Signals that concern the
// run become one byte each in a pipe that the keyboard waits on, so that they are handled
// between keys; they do not restart the system call they interrupt, so that no wait outlasts
// them. Every other signal that ends the process (a crash, a timer, a kill) sets the modes and
// writes the bytes given to `armCrashRestore`, then takes its default action.
class TerminalSignals {
public:
    using Clock = std::chrono::steady_clock;

    TerminalSignals();
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    // Readable when events have arrived that neither `collectEvents` nor `takeEvents` took.
    int eventFd() const { return readFd_; }
    // Takes the events that have arrived into the queue of those waiting, without waiting.
    void collectEvents();
    // Whether events are waiting in that queue.
    bool eventsWaiting() const { return !waiting_.empty(); }
    // The waiting events and those that have arrived, without waiting.
    std::vector<SignalEvent> takeEvents();
    // When the first event that abandons the run was taken in, if one was.
    std::optional<Clock::time_point> interruptedAt() const { return interruptedAt_; }

    // What an ending signal leaves: the terminal modes `modes` set on `fd`, then `bytes` written.
    void armCrashRestore(int fd, const termios& modes, std::string_view bytes) {
        restore_.arm(fd, modes, bytes);
    }
    void disarmCrashRestore() { restore_.disarm(); }

    static constexpr std::size_t eventSignals = 7;

private:
    SignalRestore restore_;
    int readFd_ = -1;
    std::vector<SignalEvent> waiting_;
    std::optional<Clock::time_point> interruptedAt_;
    std::array<struct sigaction, eventSignals> previous_{};
};

}  // namespace sx
