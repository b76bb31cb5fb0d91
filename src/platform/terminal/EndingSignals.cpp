/*
 * Builds each signal list afresh on every call, from fixed names and, for sent signals, the
 * real-time range.
 */
#include "platform/terminal/EndingSignals.h"

#include <csignal>

namespace sx {

std::vector<int> sentEndingSignals() {
    std::vector<int> numbers = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,  SIGPIPE, SIGALRM, SIGVTALRM,
                                SIGPROF, SIGUSR1, SIGUSR2, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT};
    // Glibc works out these bounds at run time, so a loop collects the range.
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

std::vector<int> faultSignals() {
    return {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};
}

}  // namespace sx
