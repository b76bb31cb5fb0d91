/*
 * Fills the record from the heap's figures, the stack's bounds and the speaker's counts, measuring
 * stack use by the paint that is left.
 */
#include "platform/dos/MemoryUse.h"

#include "platform/dos/Heap.h"
#include "platform/dos/SpeakerTones.h"

extern "C" char __stack_bottom[];
extern "C" char __stack_top[];

namespace sx::dos {
namespace {

[[gnu::section(".memuse"), gnu::used]] MemoryUseRecord memoryUse = {
    {'S', 'X', 'M', 'U'}, 0, 0, 0, 0, 0, 0};

constexpr unsigned char stackPaint = 0xA5;  // what the start-up code paints

// The stack grows down, so untouched bytes lie at its low end. With 0x40 bytes of a 0x400-byte
// stack still painted, the peak is 0x3C0.
std::uint16_t stackPeak() {
    const volatile char* low = __stack_bottom;
    while (low < __stack_top && static_cast<unsigned char>(*low) == stackPaint) {
        ++low;
    }
    return static_cast<std::uint16_t>(__stack_top - low);
}

}  // namespace

void recordMemoryUse() {
    memoryUse.heapReserve = heapReserve();
    memoryUse.heapPeak = heapPeak();
    memoryUse.stackReserve = static_cast<std::uint16_t>(__stack_top - __stack_bottom);
    memoryUse.stackPeak = stackPeak();
    ToneCounts tones = toneCounts();
    memoryUse.tonesAsked = tones.asked;
    memoryUse.tonesSounded = tones.sounded;
}

}  // namespace sx::dos
