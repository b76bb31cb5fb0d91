/*
 * Blocks the signals on construction and restores the saved mask on destruction, so an inner hold
 * releases nothing early.
 */
#include "platform/SignalHold.h"

#include <initializer_list>

namespace sx {

SignalHold::SignalHold() {
    sigset_t held;
    sigemptyset(&held);
    for (int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        sigaddset(&held, number);
    }
    sigprocmask(SIG_BLOCK, &held, &previous_);
}

SignalHold::~SignalHold() {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace sx
