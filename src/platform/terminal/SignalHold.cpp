/*
 * Blocks the signals on construction and puts the saved mask back on destruction, so an inner hold
 * that ends leaves an outer one in force.
 */
#include "platform/terminal/SignalHold.h"

#include "platform/terminal/EndingSignals.h"

namespace sx {

SignalHold::SignalHold() {
    sigset_t held;
    sigemptyset(&held);
    for (int number : sentEndingSignals()) {
        sigaddset(&held, number);
    }
    sigprocmask(SIG_BLOCK, &held, &previous_);
}

SignalHold::~SignalHold() {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace sx
