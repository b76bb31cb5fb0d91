#pragma once

#include "platform/Console.h"

namespace sx {

struct ColourPair {
    int fg;
    int bg;
};

// The colour of every element of the screen, by role.
namespace colours {
inline constexpr ColourPair titleRule{9, 0};
inline constexpr ColourPair titleText{10, 0};
inline constexpr ColourPair banner{14, 4};
inline constexpr ColourPair prompt{14, 0};
inline constexpr ColourPair defaultValue{13, 0};
inline constexpr ColourPair input{15, 0};
inline constexpr ColourPair summaryLabel{14, 0};
inline constexpr ColourPair summaryValue{11, 0};
inline constexpr ColourPair separator{10, 0};
inline constexpr ColourPair helpText{11, 0};
inline constexpr ColourPair helpFrame{10, 0};
inline constexpr ColourPair helpArrow{15, 0};
inline constexpr ColourPair error{12, 0};
inline constexpr ColourPair errorWipe{0, 0};
inline constexpr ColourPair closing{15, 0};
}  // namespace colours

inline void use(Console& console, ColourPair pair) {
    console.setColour(pair.fg, pair.bg);
}

}  // namespace sx
