#pragma once

#include <string_view>

#include "platform/Platform.h"
#include "questions/Modes.h"
#include "run/RunOutcome.h"

namespace sx {

// The modes that a command tail selects.
Modes modesFromCommandTail(std::string_view commandTail);

// One whole run on the given platform; returns how it ended.
RunOutcome runWithOutcome(Platform platform, std::string_view commandTail);
// One whole run on the given platform; returns the process exit code (exitCodes).
int runSetup(Platform platform, std::string_view commandTail);

}  // namespace sx
