#pragma once

#include "questions/Asked.h"

namespace sx {

struct RunContext;

// Asks the questions of the run's mode, in their fixed order, until one ends the run.
Asked askQuestions(RunContext& run);

}  // namespace sx
