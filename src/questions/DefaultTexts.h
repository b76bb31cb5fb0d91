#pragma once

#include <cstdint>
#include <string>

#include "settingsfile/Corner.h"
#include "settingsfile/FieldTable.h"

namespace sx {

// Whole seconds as minutes and seconds, each at least two digits: 545 gives "09:05".
std::string timeText(int seconds);
// A number in decimal with a "0" in front when it has one digit: 4 gives "04".
std::string twoDigitText(int value);
// A number in upper-case hexadecimal without leading zeros: 204 gives "CC".
std::string hexText(int value);
// A screen corner as row and column joined by ":": row 6, column 2 gives "06:02".
std::string cornerText(Corner corner);
// A choice field's word for the value, with blanks in front as wide as the longer word and
// its first letter in upper case where `capitalised` ("yes" gives "Yes", "no" " No"); empty
// for a byte that is neither of its values.
std::string choiceText(FieldId field, int value, bool capitalised = false);

}  // namespace sx
