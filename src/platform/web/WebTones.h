#pragma once

#include "platform/ToneGenerator.h"

namespace sx::web {

// Tones as the page's square waves, one after another; the page lists each one asked for.
class WebTones : public ToneGenerator {
public:
    void tone(int hertz, int ticks) override;
};

}  // namespace sx::web
