#pragma once

#include <cstdint>
#include <vector>

namespace sx {

// A stand-in program file with factory settings: lock time-out 05:00, warning 04:45,
// blanking off, both tones 4 ticks, pop-up on at row 5 column 11, idle 5 s, multiplex CCh,
// soft clock, hotkey AL, no passwords.
std::vector<std::uint8_t> sampleFileBytes();

}  // namespace sx
