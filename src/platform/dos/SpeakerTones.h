#pragma once

#include <cstdint>

#include "platform/ToneGenerator.h"

namespace sx::dos {

// Tones from the PC speaker, driven by channel 2 of the programmable interval timer and
// sounded in the background from the timer tick (INT 1Ch, 18.2 per second), so that asking for
// a tone never waits. Each tone lasts its ticks in full: one that starts when none sounds also
// sounds through what is left of the tick it starts in; a tone asked for while others sound
// waits for them. A beep is every tone asked for between two waits for a key (a refused key
// gives one beep; the platform calls endBeep at each wait). A beep that would wait behind more
// than one other waiting beep is left out whole, so that a burst of refused keys does not stall
// the keys that follow.
class SpeakerTones : public ToneGenerator {
public:
    SpeakerTones();
    // Lets the tones still queued sound, then gives the timer tick back.
    ~SpeakerTones() override;
    SpeakerTones(const SpeakerTones&) = delete;
    SpeakerTones& operator=(const SpeakerTones&) = delete;

    void tone(int hertz, int ticks) override;
    // The next tone begins a new beep.
    void endBeep() { beepBegins_ = true; }

private:
    bool beepBegins_ = true;    // the next tone begins a beep
    bool leavingOut_ = false;   // the tones of the current beep are left out
    bool firstQueued_ = false;  // a tone of the current beep was queued
};

// The tones the run asked for and those it sounded (or queued), for the memory-use record.
struct ToneCounts {
    std::uint16_t asked = 0;
    std::uint16_t sounded = 0;
};
ToneCounts toneCounts();

// Silences the speaker and gives the timer tick back at once, for an exit without unwinding.
void stopTones();

}  // namespace sx::dos
