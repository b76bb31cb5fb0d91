#pragma once

#include <cstdint>
#include <string>

#include "platform/Console.h"
#include "screen/HelpPane.h"

namespace sx {

// The line shown while the program file is read, in place of the help pane.
void showReadingLine(Console& console, HelpPane& pane);

// The reports of a file that cannot be configured, in place of the help pane in the error
// colour: its version date is another one, or it is too short to hold the settings.
void showMismatchReport(Console& console, HelpPane& pane, const std::string& fileDate);
void showTooShortReport(Console& console, HelpPane& pane, const std::string& fileName,
                        std::uint64_t size);

}  // namespace sx
