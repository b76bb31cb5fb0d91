#pragma once

#include <string_view>

#include "platform/Console.h"

namespace sx {

// Shows a message on the error row from its column in the error colour; it must fit the row.
void showError(Console& console, std::string_view message);
// Blanks the error row from its column through the last.
void clearError(Console& console);

}  // namespace sx
