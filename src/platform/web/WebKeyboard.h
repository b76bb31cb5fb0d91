#pragma once

#include "platform/Keyboard.h"

namespace sx::web {

// How the page hands over one key: a typed character as its Unicode code point, Enter,
// Backspace and Esc as their control codes, an extended key as its scan code negated, and a
// request to abandon the run from outside the field (the page starts another) as pageInterrupt.
Key keyFromPage(int pageKey);
inline constexpr int pageInterrupt = -256;

// Keys from the page's queue of keydown events on #screen; a wait lets the page run until
// the next key is there. Keys typed meanwhile wait in the queue, none lost.
class WebKeyboard : public Keyboard {
public:
    Key waitKey() override;
};

}  // namespace sx::web
