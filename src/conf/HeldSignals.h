#pragma once

#include <signal.h>

namespace sx {

// Holds back the signals that end or stop a process from the keyboard or from another process
// for one scope, so that a commit is never cut short; they arrive when the scope ends.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace sx
