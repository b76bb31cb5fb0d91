/*
 * Writes and wipes the error message, both from the same column so that the wipe covers what was
 * shown.
 */
#include "screen/ErrorLine.h"

#include <string>

#include "screen/ColourScheme.h"
#include "screen/ScreenLayout.h"

namespace sx {

void showError(Console& console, std::string_view message) {
    console.moveTo(layout::errorRow, layout::errorColumn);
    use(console, colours::error);
    console.print(message);
}

void clearError(Console& console) {
    console.moveTo(layout::errorRow, layout::errorColumn);
    use(console, colours::errorWipe);
    // With 80 columns this is 78 blanks, columns 3 to 80.
    console.print(std::string(Console::columns - layout::errorColumn + 1, ' '), true);
}

}  // namespace sx
