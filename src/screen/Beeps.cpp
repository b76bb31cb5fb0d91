/*
 * Plays brief warning tones through the tone generator the caller passes.
 */
#include "screen/Beeps.h"

namespace sx {

void errorBeep(ToneGenerator& tones) {
    tones.tone(1000, 1);
    tones.tone(500, 1);
}

void limitBeep(ToneGenerator& tones) {
    tones.tone(100, 1);
}

}  // namespace sx
