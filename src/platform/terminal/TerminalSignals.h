#pragma once

#include <termios.h>

#include <array>
#include <csignal>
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
// between keys. Every other signal that ends the process (a crash, a timer, a kill) writes the
// bytes and sets the modes given to `armCrashRestore`, then takes its default action.
class TerminalSignals {
public:
    TerminalSignals();
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    // Readable when events are waiting.
    int eventFd() const { return readFd_; }
    // The events that have arrived, without waiting.
    std::vector<SignalEvent> takeEvents();

    // What an ending signal leaves: `bytes` written to `fd`, then the terminal modes `modes` set.
    void armCrashRestore(int fd, const termios& modes, std::string_view bytes) {
        restore_.arm(fd, modes, bytes);
    }
    void disarmCrashRestore() { restore_.disarm(); }

    static constexpr std::size_t eventSignals = 7;

private:
    SignalRestore restore_;
    int readFd_ = -1;
    std::array<struct sigaction, eventSignals> previous_{};
};

}  // namespace sx
