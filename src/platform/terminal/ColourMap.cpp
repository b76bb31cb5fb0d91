/*
 * Maps PC colour pairs to what a terminal can show: colourDepthFor sorts the terminal by its
 * colour count, and penFor uses that depth to choose between ANSI numbers, bold and reverse.
 */
#include "platform/terminal/ColourMap.h"

namespace sx {
namespace {

constexpr int blueBit = 1;
constexpr int greenBit = 2;
constexpr int redBit = 4;
constexpr int brightBit = 8;

}  // namespace

ColourDepth colourDepthFor(int terminalColours) {
    if (terminalColours >= 16) {
        return ColourDepth::sixteen;
    }
    return terminalColours >= 8 ? ColourDepth::eight : ColourDepth::none;
}

int ansiColour(int pcColour) {
    // Green and bright stay in place while blue and red trade bits: 12 (8+4) becomes 9 (8+1).
    int swapped = pcColour & ~(blueBit | redBit);
    if ((pcColour & blueBit) != 0) {
        swapped |= redBit;
    }
    if ((pcColour & redBit) != 0) {
        swapped |= blueBit;
    }
    return swapped;
}

TerminalPen penFor(int fg, int bg, ColourDepth depth) {
    switch (depth) {
        case ColourDepth::sixteen:
            return {ansiColour(fg), ansiColour(bg), false, false};
        case ColourDepth::eight:
            return {ansiColour(fg & ~brightBit), ansiColour(bg), (fg & brightBit) != 0, false};
        case ColourDepth::none:
            break;
    }
    // Red without green matches 4, 5, 12 and 13, but not 6 or 14.
    bool reddish = (fg & redBit) != 0 && (fg & greenBit) == 0;
    return {-1, -1, reddish, bg != 0};
}

}  // namespace sx
