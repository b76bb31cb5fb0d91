#pragma once

#include <cstdint>
#include <string>

#include "settingsfile/Corner.h"

namespace sx {

// Whole seconds as minutes and seconds, each at least two digits: 545 gives "09:05".
std::string timeText(int seconds);
// A number in decimal with a "0" in front when it has one digit: 4 gives "04".
std::string twoDigitText(int value);
// A number in upper-case hexadecimal without leading zeros: 204 gives "CC".
std::string hexText(int value);
// A screen corner as row and column joined by ":": row 6, column 2 gives "06:02".
std::string cornerText(Corner corner);
// The pop-up byte as the prompt shows it: "Yes", " No", or empty for another byte.
std::string popupText(std::uint8_t popup);
// The clock vector as the prompt shows it: "soft", "hard", or empty for another vector.
std::string clockText(std::uint8_t clockVector);

}  // namespace sx
