#pragma once

namespace sx {

// What the command tail asked for.
struct Modes {
    bool all = false;     // "-all": every question is asked
    bool master = false;  // the hidden switch: only the master password is edited
};

}  // namespace sx
