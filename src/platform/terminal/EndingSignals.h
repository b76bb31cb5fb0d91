#pragma once

#include <vector>

namespace sx {

// The signals whose default action ends the process and that a handler can catch, by how
// they come. Sent at any moment from outside, by a timer or by a limit: Ctrl-C, Ctrl-\,
// SIGTERM, SIGHUP, the alarms, the user and real-time signals, a broken pipe, the CPU limit.
std::vector<int> sentEndingSignals();
// Raised by a fault of the program itself: SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS,
// SIGTRAP.
std::vector<int> faultSignals();

}  // namespace sx
