#pragma once

#include <cstdint>
#include <string_view>

namespace sx::dos {

// The command tail the process was started with (from its PSP), without the closing CR.
std::string_view commandTail();

// Ends the process with the exit code: publishes the memory-use record, silences the speaker,
// gives the timer tick and Ctrl-Break interrupts back and returns to DOS (function 4Ch).
[[noreturn]] void endProcess(std::uint8_t exitCode);

// Stops the program after a fault it cannot carry on from (no memory left, a failure the
// standard library reports): shows the cursor on the last row, reports on standard error
// ("SXSetup stopped: out of memory") and ends with exit code 255.
[[noreturn]] void stopProgram(const char* reason);

}  // namespace sx::dos
