#pragma once

#include "platform/ToneGenerator.h"

namespace sx {

// A refused key: 1000 Hz then 500 Hz, one tick each.
void errorBeep(ToneGenerator& tones);
// Scrolling past either end of a help page: 100 Hz for one tick.
void limitBeep(ToneGenerator& tones);

}  // namespace sx
