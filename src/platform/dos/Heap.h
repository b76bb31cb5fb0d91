#pragma once

#include <cstdint>

namespace sx::dos {

// The heap is a fixed reserve in the data segment (see SmallModel.ld); operator new takes
// from it and ends the program with a report when it is used up.
std::uint16_t heapReserve();
// The most of the reserve ever in use at once, counted up to the end of the highest block.
std::uint16_t heapPeak();

}  // namespace sx::dos
