#pragma once

namespace sx {

struct RunContext;

// Ends the run: thrown where the run stops for good, caught by the entry point.
struct RunEnd {
    int exitCode;
};

namespace exitCodes {
inline constexpr int completed = 2;
inline constexpr int versionMismatch = 2;
inline constexpr int abandoned = 1;
inline constexpr int fatal = 255;
}  // namespace exitCodes

// The "!" exit: abort message, target file closed, exit code 1.
[[noreturn]] void abandonRun(RunContext& run);

}  // namespace sx
