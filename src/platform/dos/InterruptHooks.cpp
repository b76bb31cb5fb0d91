/*
 * Points the BIOS break, Ctrl-C and critical-error vectors at handlers in the code segment, and
 * gives the methods two shared volatile variables to poll and clear. Only the BIOS break vector is
 * saved; the destructor or restoreBreakVector puts it back.
 */
#include "platform/dos/InterruptHooks.h"

extern "C" {
void dos_break_handler();
void dos_critical_handler();
extern volatile std::uint8_t dos_break_requested;
extern volatile std::uint16_t dos_critical_error;
}

namespace sx::dos {
namespace {

constexpr std::uint8_t breakInterrupt = 0x1B;
constexpr std::uint8_t controlCInterrupt = 0x23;
constexpr std::uint8_t criticalErrorInterrupt = 0x24;

// The BIOS's Ctrl-Break handler, while ours is installed. The vector table is the machine's,
// so the saved vector is as well.
std::optional<Vector> savedBreakVector;

Vector handlerVector(void (*handler)()) {
    return {static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(handler)), codeSegment()};
}

}  // namespace

InterruptHooks::InterruptHooks() {
    // Both variables are cleared before the vectors go in, so an event recorded right after that
    // is not wiped out.
    dos_break_requested = 0;
    clearCriticalError();
    // Read before the next call replaces it, or the saved vector would be our own handler.
    savedBreakVector = getVector(breakInterrupt);
    setVector(breakInterrupt, handlerVector(dos_break_handler));
    setVector(controlCInterrupt, handlerVector(dos_break_handler));
    setVector(criticalErrorInterrupt, handlerVector(dos_critical_handler));
}

InterruptHooks::~InterruptHooks() {
    restoreBreakVector();
}

bool InterruptHooks::takeBreak() {
    if (dos_break_requested == 0) {
        return false;
    }
    dos_break_requested = 0;
    return true;
}

void InterruptHooks::clearCriticalError() {
    dos_critical_error = 0;
}

std::optional<std::uint8_t> InterruptHooks::criticalError() {
    std::uint16_t recorded = dos_critical_error;
    if (recorded == 0) {
        return std::nullopt;
    }
    // Only the low byte is the code, so a recorded 0x0100 gives code 0, distinct from no error.
    return static_cast<std::uint8_t>(recorded);
}

void restoreBreakVector() {
    if (savedBreakVector) {
        setVector(breakInterrupt, *savedBreakVector);
        // Emptied so that a second call does nothing.
        savedBreakVector.reset();
    }
}

}  // namespace sx::dos
