#pragma once

#include <string_view>

#include "platform/Console.h"

namespace sx {

// Shows a message (at most 77 characters) on row 23 from column 3 in the error colour.
void showError(Console& console, std::string_view message);
// Blanks row 23 from column 3 through column 80.
void clearError(Console& console);

}  // namespace sx
