/*
 * Blocks five signals on construction and puts back the caller's saved mask on destruction, so
 * nested scopes unblock nothing early.
 */
#include "conf/HeldSignals.h"

#include <initializer_list>

namespace sx {

HeldSignals::HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
        sigaddset(&held, signal);
    }
    sigprocmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals() {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace sx
