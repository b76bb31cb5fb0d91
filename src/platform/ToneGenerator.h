#pragma once

namespace sx {

class ToneGenerator {
public:
    virtual ~ToneGenerator() = default;
    // Sounds a tone of the given frequency for the given number of 1/18.2 s clock ticks;
    // tones in a row sound one after the other.
    virtual void tone(int hertz, int ticks) = 0;
    // Closes a beep: the tones asked for since the last beep closed make one. A generator that
    // sounds them in the background leaves a whole beep out when it is too far behind.
    virtual void endBeep() {}
};

}  // namespace sx
