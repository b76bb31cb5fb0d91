#pragma once

#include <span>

#include "questions/QuestionId.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// The warning time that goes with a lock time-out of T seconds when the warning question was
// not asked.
int derivedWarnTime(int lockTimeoutSecs);

// When the order did not ask the warning question and the lock time-out changed, the warning
// time becomes the one derived from it, marked changed.
void deriveUnaskedWarnTime(std::span<const QuestionId> order, SettingsBlock& settings);

}  // namespace sx
