/*
 * Plays each tone by setting the speaker, sleeping for the tone's length and silencing it, and
 * hands tones to the fallback once the speaker is absent or refuses.
 */
#include "platform/terminal/VirtualConsoleTones.h"

#include <linux/kd.h>
#include <sys/ioctl.h>

#include <algorithm>

namespace sx {
namespace {

constexpr double ticksPerSecond = 18.2;

}  // namespace

void VirtualConsoleTones::tone(int hertz, int ticks) {
    if (!speaker_) {
        fallback_.tone(hertz, ticks);
        return;
    }
    // 440 Hz gives divisor 2711; zero or negative hertz skips the speaker, leaving a timed pause.
    if (hertz > 0 && !speaker_(timerClock / static_cast<unsigned>(hertz))) {
        speaker_ = nullptr;  // refused: the fallback from now on
        fallback_.tone(hertz, ticks);
        return;
    }
    // 9 ticks sleep 494505 microseconds.
    sleep_(std::chrono::microseconds(static_cast<long>(std::max(ticks, 0) * 1e6 / ticksPerSecond)));
    speaker_(0);
}

VirtualConsoleTones::Speaker virtualConsoleSpeaker(int fd) {
    char keyboardType = 0;
    if (ioctl(fd, KDGKBTYPE, &keyboardType) != 0) {
        return nullptr;
    }
    return [fd](unsigned divisor) { return ioctl(fd, KIOCSOUND, divisor) == 0; };
}

}  // namespace sx
