#include "platform/terminal/TerminalBell.h"

namespace sx {

void TerminalBell::tone(int /*hertz*/, int /*ticks*/) {
    if (!ringing_) {
        renderer_.ringBell();
        ringing_ = true;
    }
}

}  // namespace sx
