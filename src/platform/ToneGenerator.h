#pragma once

namespace sx {

class ToneGenerator {
public:
    virtual ~ToneGenerator() = default;
    // Sounds a tone of the given frequency for the given number of 1/18.2 s clock ticks;
    // tones in a row sound one after the other.
    virtual void tone(int hertz, int ticks) = 0;
};

}  // namespace sx
