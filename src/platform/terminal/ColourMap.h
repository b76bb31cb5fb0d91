#pragma once

#include <cstdint>

namespace sx {

// How many colours the terminal can show.
enum class ColourDepth : std::uint8_t { sixteen, eight, none };

ColourDepth colourDepthFor(int terminalColours);

// What the terminal is asked to show for a PC colour pair: ANSI colour numbers (-1 when the
// terminal has no colour) and the attributes that stand in for what the colours cannot say.
struct TerminalPen {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    bool operator==(const TerminalPen&) const = default;
};

// PC colour numbers have blue in bit 0 and red in bit 2; ANSI numbers the other way round.
int ansiColour(int pcColour);

// With 16 colours the PC colours are shown exactly; with 8 a bright foreground is the bold
// form of its base colour; without colour, a coloured background is reverse video and a red
// or magenta foreground (the error line, the default values) is bold.
TerminalPen penFor(int fg, int bg, ColourDepth depth);

}  // namespace sx
