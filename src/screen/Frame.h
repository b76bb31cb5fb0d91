#pragma once

#include <string_view>

#include "platform/Console.h"

namespace sx {

// The banner on row 2.
inline constexpr std::string_view bannerText = " Keyboard Locker Configuration ";

// Draws the title row, the banner row and the separator rule.
void drawFrame(Console& console);

}  // namespace sx
