#pragma once

#include <cstdint>

namespace sx::dos {

// How much of the heap and stack reserves the run used, kept at offset 16 of the data segment
// (see SmallModel.ld) behind the tag "SXMU", where a test tool can read it as the process ends.
struct MemoryUseRecord {
    char tag[4];
    std::uint16_t heapReserve;
    std::uint16_t heapPeak;
    std::uint16_t stackReserve;
    std::uint16_t stackPeak;
    std::uint16_t unused[2];
};
static_assert(sizeof(MemoryUseRecord) == 16);

// Fills in the record from the heap's peak and the deepest stack use (the start-up code
// painted the unused stack).
void recordMemoryUse();

}  // namespace sx::dos
