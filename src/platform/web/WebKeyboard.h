#pragma once

#include "platform/Keyboard.h"

namespace sx::web {

// Keys from the page's queue of keydown events on #screen (see PageKey.h); a wait lets the
// page run until the next key is there. Keys typed meanwhile wait in the queue, none lost.
class WebKeyboard : public Keyboard {
public:
    Key waitKey() override;
};

}  // namespace sx::web
