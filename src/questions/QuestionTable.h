#pragma once

#include "questions/QuestionCycle.h"
#include "screen/QuestionId.h"

namespace sx {

// The parameters of a question that runs the ask-validate cycle: every question but the file
// name and the password. Nothing for those two.
const QuestionParams* questionParams(QuestionId id);

}  // namespace sx
