#pragma once

#include "platform/Console.h"

namespace sx {

// The sixteen colours of the PC's text screen, by their numbers (blue in bit 0, red in bit 2);
// backgrounds take the first eight.
namespace pc {
enum Colour : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    lightGrey = 7,
    darkGrey = 8,
    lightBlue = 9,
    lightGreen = 10,
    lightCyan = 11,
    lightRed = 12,
    lightMagenta = 13,
    yellow = 14,
    white = 15,
};
}  // namespace pc

struct ColourPair {
    pc::Colour fg;
    pc::Colour bg;
};

// The colour of every element of the screen, by role.
namespace colours {
inline constexpr ColourPair titleRule{.fg = pc::lightBlue, .bg = pc::black};
inline constexpr ColourPair titleText{.fg = pc::lightGreen, .bg = pc::black};
inline constexpr ColourPair banner{.fg = pc::yellow, .bg = pc::red};
inline constexpr ColourPair prompt{.fg = pc::yellow, .bg = pc::black};
inline constexpr ColourPair defaultValue{.fg = pc::lightMagenta, .bg = pc::black};
inline constexpr ColourPair input{.fg = pc::white, .bg = pc::black};
inline constexpr ColourPair summaryLabel{.fg = pc::yellow, .bg = pc::black};
inline constexpr ColourPair summaryValue{.fg = pc::lightCyan, .bg = pc::black};
inline constexpr ColourPair separator{.fg = pc::lightGreen, .bg = pc::black};
inline constexpr ColourPair helpText{.fg = pc::lightCyan, .bg = pc::black};
inline constexpr ColourPair helpFrame{.fg = pc::lightGreen, .bg = pc::black};
inline constexpr ColourPair helpArrow{.fg = pc::white, .bg = pc::black};
inline constexpr ColourPair error{.fg = pc::lightRed, .bg = pc::black};
inline constexpr ColourPair errorWipe{.fg = pc::black, .bg = pc::black};
inline constexpr ColourPair closing{.fg = pc::white, .bg = pc::black};
}  // namespace colours

inline void use(Console& console, ColourPair pair) {
    console.setColour(pair.fg, pair.bg);
}

}  // namespace sx
