#include "questions/Questions.h"

#include "run/RunContext.h"

namespace sx {

void askQuestions(RunContext&) {}

}  // namespace sx
