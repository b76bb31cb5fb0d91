#pragma once

#include <vector>

#include "platform/ToneGenerator.h"

namespace sx {

struct Tone {
    int hertz = 0;
    int ticks = 0;
    bool operator==(const Tone&) const = default;
};

// Keeps every tone asked for, for tests.
class RecordedTones : public ToneGenerator {
public:
    void tone(int hertz, int ticks) override { tones.push_back({hertz, ticks}); }
    std::vector<Tone> tones;
};

}  // namespace sx
