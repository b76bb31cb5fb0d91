#pragma once

#include "platform/ToneGenerator.h"

namespace sx::dos {

// Tones from the PC speaker, driven by channel 2 of the programmable interval timer, timed in
// ticks of the BIOS clock (18.2 per second). Each tone ends at a tick, so tones in a row follow
// one another; the first of them can be short by part of a tick, as the clock has no finer step.
class SpeakerTones : public ToneGenerator {
public:
    void tone(int hertz, int ticks) override;
};

}  // namespace sx::dos
