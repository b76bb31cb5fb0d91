#pragma once

#include <termios.h>

#include <csignal>
#include <string_view>
#include <utility>
#include <vector>

namespace sx {

// What a signal that ends the process leaves behind. While an instance lives, each signal of
// `sentEndingSignals` and `faultSignals` (but one that was ignored when it began) first
// sets the armed terminal modes and writes the armed bytes (for 2 seconds at most to a
// terminal that takes no output), then takes its default action.
// SIGXFSZ is ignored meanwhile: a write past the file-size limit then fails with its error and
// is reported as any failing write. One instance at a time.
class SignalRestore {
public:
    SignalRestore();
    ~SignalRestore();
    SignalRestore(const SignalRestore&) = delete;
    SignalRestore& operator=(const SignalRestore&) = delete;

    // What an ending signal leaves: the terminal modes `modes` set on `fd`, with input not yet
    // read dropped, then `bytes` written to it.
    void arm(int fd, const termios& modes, std::string_view bytes);
    void disarm();

private:
    std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace sx
