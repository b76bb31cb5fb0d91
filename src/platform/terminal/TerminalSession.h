#pragma once

#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/TerminalCapabilities.h"
#include "platform/terminal/TerminalSignals.h"

namespace sx {

struct TerminalSize {
    int rows = 24;
    int columns = 80;
};

// The terminal's modes for the run: raw input with the signal keys kept (Ctrl-C, Ctrl-Z and
// Ctrl-\ stay signals; flow control is off so Ctrl-S and Ctrl-Q are keys), no output
// processing, keypad transmit on, cursor visible. Everything it switches on is switched off
// again by `restore`, by the destructor, before a suspend and, through the signal handlers,
// on a crash. A terminal that stops taking output (a stalled connection or line) holds a
// write up only until the run is abandoned or ends: from then on it gets `drainLimit`.
class TerminalSession {
public:
    TerminalSession(int inputFd, int outputFd, const TerminalCapabilities& caps,
                    TerminalSignals& signals);
    ~TerminalSession() { restore(); }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // How long output may still wait for a terminal that takes nothing once an abandon signal
    // has come, and while the terminal is restored; what it has not taken then is dropped.
    static constexpr std::chrono::seconds drainLimit{2};

    int inputFd() const { return input_; }
    // Writes all bytes as the terminal takes them, waiting for it without limit until an
    // abandon signal comes (the signals that arrive meanwhile wait for the keyboard); output
    // to a terminal that is gone is dropped.
    void write(std::string_view bytes);
    TerminalSize measure();
    // Where a crash leaves the cursor, kept in step with the screen.
    void setCrashCursor(std::string_view cursorMove);
    // Sets the run's modes (again: after a resume they may have been changed).
    void enter();
    // Writes `lastBytes` and gives the terminal back as it was found, within drainLimit.
    void restore(std::string_view lastBytes = {});
    // Restores the terminal after `lastBytes`, stops the process as Ctrl-Z would and sets the
    // run's modes again once it goes on.
    void suspend(std::string_view lastBytes);

private:
    using Clock = TerminalSignals::Clock;

    void armCrashRestore();
    // The wait for the terminal to take output, in milliseconds, as poll takes it: -1 while
    // there is no limit.
    int outputWait() const;

    int input_;
    int output_;
    TerminalCapabilities caps_;
    TerminalSignals& signals_;
    termios saved_{};
    bool active_ = false;
    std::string crashCursor_;
    std::optional<Clock::time_point> restoreBy_;  // while restoring, the drain's limit
};

}  // namespace sx
