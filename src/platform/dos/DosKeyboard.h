#pragma once

#include <optional>

#include "platform/Keyboard.h"
#include "platform/dos/InterruptHooks.h"

namespace sx::dos {

// Keys from the BIOS keyboard (INT 16h; an extended key is its scan code), or, when standard
// input is redirected away from the console, bytes read from it through DOS (NUL and a scan
// code for an extended key; a line feed is passed over, so that key files may end lines with
// CR LF). Ctrl-C, Ctrl-Break and the end of redirected input abandon the run (the interrupt key).
class DosKeyboard {
public:
    explicit DosKeyboard(InterruptHooks& hooks);

    // Waits until a key or an interruption comes.
    Key nextKey();

private:
    Key readRedirected();
    std::optional<Key> takeBiosKey();

    InterruptHooks& hooks_;
    bool redirected_;
    bool enhanced_;
    bool inputEnded_ = false;
};

}  // namespace sx::dos
