#pragma once

#include <csignal>

namespace sx {

// Holds back the signals sent from outside that abandon a run or end the process (Ctrl-C,
// Ctrl-\, SIGTERM, SIGHUP, timers, user signals; see `sentEndingSignals`) while it lives; one
// that came meanwhile arrives when it ends. For work that must not be cut short, such as
// writing the changed settings.
class SignalHold {
public:
    SignalHold();
    ~SignalHold();
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace sx
