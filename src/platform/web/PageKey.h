#pragma once

#include "platform/Keyboard.h"

namespace sx::web {

// How the page hands over one key: a typed character as its Unicode code point, Enter,
// Backspace and Esc as their control codes, an extended key as its scan code negated, and a
// request to abandon the run from outside the field (the page starts another) as pageInterrupt.
inline constexpr int pageInterrupt = -256;

// The key of a page's key code; a character is mapped to CP437 as a terminal's UTF-8 is, and
// keeps its UTF-8 form as the bytes typed.
Key keyFromPage(int pageKey);

}  // namespace sx::web
