#pragma once

#include <cstdint>

namespace sx {

// Whole seconds as timer ticks of 1/18.2 s, rounded to the nearest tick; 32-bit intermediate,
// so 0-3599 seconds give 0-65502.
inline std::uint16_t secondsToTicks(int seconds) {
    return static_cast<std::uint16_t>((static_cast<std::int32_t>(seconds) * 182 + 5) / 10);
}

}  // namespace sx
