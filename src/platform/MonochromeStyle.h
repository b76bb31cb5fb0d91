#pragma once

#include <cstdint>

namespace sx {

// How a screen without colour tells the PC colours apart: a coloured background stands out
// reversed, a red or magenta foreground (the error line, the default values) bright, and every
// other pair is plain text.
enum class MonochromeStyle : std::uint8_t { normal, bright, reverse };

constexpr MonochromeStyle monochromeStyle(int fg, int bg) {
    constexpr int greenBit = 2;
    constexpr int redBit = 4;
    if (bg != 0) {
        return MonochromeStyle::reverse;
    }
    bool reddish = (fg & redBit) != 0 && (fg & greenBit) == 0;
    return reddish ? MonochromeStyle::bright : MonochromeStyle::normal;
}

}  // namespace sx
