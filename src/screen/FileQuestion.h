#pragma once

#include <string>
#include <string_view>

#include "platform/Console.h"

namespace sx {

// The question for the program file, with the name that Enter alone takes; the cursor is left
// where the answer is typed, in the input colour.
void drawFileQuestion(Console& console, std::string_view defaultName);
// The question as a screen reader is told it.
std::string fileQuestionText(std::string_view defaultName);
// Blanks the question's two rows.
void clearFileQuestion(Console& console);

}  // namespace sx
