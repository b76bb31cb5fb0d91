#pragma once

#include <cstdint>

#include "platform/ToneGenerator.h"

namespace sx::dos {

// Tones from the PC speaker, driven by channel 2 of the programmable interval timer, timed in
// ticks of the BIOS clock (18.2 per second). Each tone ends at a tick and lasts its ticks in
// full: the first of a row also sounds through the part of a tick before the clock's next step,
// as the clock has no finer one; the others follow at once, one after the other.
class SpeakerTones : public ToneGenerator {
public:
    void tone(int hertz, int ticks) override;

private:
    std::uint16_t lastEnd_ = 0;  // the tick count when the last tone ended
    bool sounded_ = false;
};

}  // namespace sx::dos
