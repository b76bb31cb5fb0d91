#pragma once

namespace sx {

// What the command tail asked for.
struct Modes {
    bool detailed = false;  // "-all"
    bool master = false;    // the hidden switch: only the master password is edited
};

}  // namespace sx
