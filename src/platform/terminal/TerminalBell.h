#pragma once

#include "platform/terminal/TerminalRenderer.h"
#include "platform/ToneGenerator.h"

namespace sx {

// Tones on a terminal without a tone device: the bell rings once per beep. A beep is every
// tone asked for between two waits for a key (a refused key gives one beep, and the platform
// calls `endBeep` at each wait), so the two tones of an error beep ring the bell once.
class TerminalBell : public ToneGenerator {
public:
    explicit TerminalBell(TerminalRenderer& renderer) : renderer_(renderer) {}

    void tone(int hertz, int ticks) override;
    void endBeep() { ringing_ = false; }

private:
    TerminalRenderer& renderer_;
    bool ringing_ = false;
};

}  // namespace sx
