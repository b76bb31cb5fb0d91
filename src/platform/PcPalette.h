#pragma once

#include <array>
#include <string_view>

namespace sx {

// The PC text-mode palette, by colour number (blue in bit 0, red in bit 2), as CSS colours:
// what every backend that draws the grid itself shows for a colour.
inline constexpr std::array<std::string_view, 16> pcPalette = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

}  // namespace sx
