#pragma once

#include <cstdint>

namespace sx::dos {

// How much of the heap and stack reserves the run used, and how many tones it asked for and
// sounded, kept at offset 16 of the data segment (see SmallModel.ld) behind the tag "SXMU",
// where a test tool can read it as the process ends.
struct MemoryUseRecord {
    char tag[4];
    std::uint16_t heapReserve;
    std::uint16_t heapPeak;
    std::uint16_t stackReserve;
    std::uint16_t stackPeak;
    std::uint16_t tonesAsked;
    std::uint16_t tonesSounded;
};
static_assert(sizeof(MemoryUseRecord) == 16);

// Fills in the record from the heap's peak, the deepest stack use (the start-up code painted
// the unused stack) and the speaker's counts.
void recordMemoryUse();

}  // namespace sx::dos
