#pragma once

#include <termios.h>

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
// on a crash.
class TerminalSession {
public:
    TerminalSession(int inputFd, int outputFd, const TerminalCapabilities& caps,
                    TerminalSignals& signals);
    ~TerminalSession() { restore(); }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    int inputFd() const { return input_; }
    // Writes all bytes; output to a terminal that is gone is dropped.
    void write(std::string_view bytes) const;
    TerminalSize measure();
    // Where a crash leaves the cursor, kept in step with the screen.
    void setCrashCursor(std::string_view cursorMove);
    // Sets the run's modes (again: after a resume they may have been changed).
    void enter();
    // Gives the terminal back as it was found.
    void restore();
    // Restores the terminal, stops the process as Ctrl-Z would and sets the run's modes
    // again once it goes on.
    void suspend();

private:
    void armCrashRestore();

    int input_;
    int output_;
    TerminalCapabilities caps_;
    TerminalSignals& signals_;
    termios saved_{};
    bool active_ = false;
    std::string crashCursor_;
};

}  // namespace sx
