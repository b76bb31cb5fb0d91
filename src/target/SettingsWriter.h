#pragma once

#include "target/SettingsBlock.h"

namespace sx {

struct RunContext;

// The warning time that goes with a lock time-out of T seconds when the warning question was
// not asked.
int derivedWarnTime(int lockTimeoutSecs);
// Without detailedMode and masterMode, a changed lock time-out brings a derived warning time.
void deriveWarnTime(SettingsBlock& settings, bool detailedMode, bool masterMode);

// Derives the warning time where that applies, blanks the prompt row and puts every changed
// setting into the open target file in one commit (see commitInPlace).
void writeChangedSettings(RunContext& run);

}  // namespace sx
