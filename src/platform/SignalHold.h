#pragma once

#include <csignal>

namespace sx {

// Holds back the signals that abandon a run (Ctrl-C, Ctrl-\, SIGTERM, SIGHUP) while it
// lives; one that came meanwhile arrives when it ends. For work that must not be cut short,
// such as writing the changed settings.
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
