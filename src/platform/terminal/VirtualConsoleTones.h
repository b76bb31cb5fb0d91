#pragma once

#include <chrono>
#include <functional>

#include "platform/ToneGenerator.h"

namespace sx {

// Real tones on a Linux virtual console: the console's speaker sounds each tone for its
// ticks of 1/18.2 second, one tone after the other. Where there is no speaker, or the
// console refuses it, the tones go to the fallback instead; that is never an error.
class VirtualConsoleTones : public ToneGenerator {
public:
    // Sets the speaker to a divisor of the 1193180 Hz timer clock, 0 for silence; false when
    // refused. Empty when there is no speaker.
    using Speaker = std::function<bool(unsigned divisor)>;
    using Sleep = std::function<void(std::chrono::microseconds)>;

    VirtualConsoleTones(Speaker speaker, Sleep sleep, ToneGenerator& fallback)
        : speaker_(std::move(speaker)), sleep_(std::move(sleep)), fallback_(fallback) {}

    void tone(int hertz, int ticks) override;

    static constexpr unsigned timerClock = 1193180;

private:
    Speaker speaker_;
    Sleep sleep_;
    ToneGenerator& fallback_;
};

// The speaker of the virtual console on `fd` (its KIOCSOUND request); empty when `fd` is not
// a virtual console.
VirtualConsoleTones::Speaker virtualConsoleSpeaker(int fd);

}  // namespace sx
