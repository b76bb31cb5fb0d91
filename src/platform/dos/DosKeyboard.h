#pragma once

#include <optional>

#include "platform/Console.h"
#include "platform/Keyboard.h"
#include "platform/dos/InterruptHooks.h"
#include "platform/dos/VideoScreen.h"

namespace sx::dos {

// Keys from the BIOS keyboard (INT 16h; an extended key is its scan code), or, when standard
// input is redirected away from the console, bytes read from it through DOS (NUL and a scan
// code for an extended key; a line feed is passed over, so that key files may end lines with
// CR LF). Ctrl-C, Ctrl-Break and the end of redirected input abandon the run (the interrupt key).
// Before it waits it shows the console as it is now.
class DosKeyboard : public Keyboard {
public:
    DosKeyboard(InterruptHooks& hooks, Console& console, VideoScreen& screen);

    Key waitKey() override;

private:
    Key nextKey();
    Key readRedirected();
    std::optional<Key> takeBiosKey();

    InterruptHooks& hooks_;
    Console& console_;
    VideoScreen& screen_;
    bool redirected_;
    bool enhanced_;
    bool inputEnded_ = false;
};

}  // namespace sx::dos
