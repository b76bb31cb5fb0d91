#pragma once

#include <cstdint>
#include <optional>

#include "platform/dos/RealMode.h"

namespace sx::dos {

// While it lives, Ctrl-Break (INT 1Bh), Ctrl-C seen by DOS (INT 23h) and critical disk errors
// (INT 24h) are recorded for the program instead of ending it or asking Abort, Retry, Fail over
// the screen. INT 1Bh is given back when it ends; DOS restores 23h and 24h itself at exit.
class InterruptHooks {
public:
    InterruptHooks();
    ~InterruptHooks();
    InterruptHooks(const InterruptHooks&) = delete;
    InterruptHooks& operator=(const InterruptHooks&) = delete;

    // True once for each Ctrl-Break or Ctrl-C.
    bool takeBreak();

    // Forgets the last critical error, before a call that may raise one.
    static void clearCriticalError();
    // The error code (0 write-protected, 2 drive not ready, 0Bh read fault, ...) of a critical
    // error since clearCriticalError.
    static std::optional<std::uint8_t> criticalError();
};

// Gives INT 1Bh back to the handler found at start, for an exit without unwinding.
void restoreBreakVector();

}  // namespace sx::dos
