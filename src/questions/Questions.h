#pragma once

namespace sx {

struct RunContext;

// Asks the questions of the run's mode, in their fixed order.
void askQuestions(RunContext& run);

}  // namespace sx
