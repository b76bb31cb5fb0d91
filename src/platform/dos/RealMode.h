#pragma once

// Real-mode access below the compiler's view: memory in other segments, I/O ports and
// interrupt vectors. The compiled code keeps DS = ES = SS (it relies on ES for string
// instructions); FS is free and is loaded for each access to another segment.

#include <cstdint>

namespace sx::dos {

inline std::uint16_t peekWord(std::uint16_t segment, std::uint16_t offset) {
    std::uint16_t value;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%2), %0"
                 : "=r"(value)
                 : "r"(segment), "r"(std::uint32_t{offset})
                 : "memory");
    return value;
}

inline std::uint8_t peekByte(std::uint16_t segment, std::uint16_t offset) {
    std::uint8_t value;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%2), %0"
                 : "=q"(value)
                 : "r"(segment), "r"(std::uint32_t{offset})
                 : "memory");
    return value;
}

// Copies `words` 16-bit words from DS:source to segment:offset.
inline void copyWordsOut(std::uint16_t segment, std::uint16_t offset, const std::uint16_t* source,
                         std::uint16_t words) {
    std::uint32_t si = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(source));
    std::uint32_t di = offset;
    std::uint32_t cx = words;
    asm volatile(
        "pushw %%es\n\t"
        "movw %w3, %%es\n\t"
        "rep movsw\n\t"
        "popw %%es"
        : "+S"(si), "+D"(di), "+c"(cx)
        : "r"(segment)
        : "memory");
}

inline void outByte(std::uint16_t port, std::uint8_t value) {
    asm volatile("outb %0, %1" ::"a"(value), "Nd"(port));
}

inline std::uint8_t inByte(std::uint16_t port) {
    std::uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
    return value;
}

// The segment of the running code.
inline std::uint16_t codeSegment() {
    std::uint16_t cs;
    asm("movw %%cs, %0" : "=r"(cs));
    return cs;
}

// Gives the rest of the time slice back to a multitasking host (INT 2Fh function 1680h);
// false when there is none, as under plain DOS.
inline bool releaseTimeSlice() {
    std::uint16_t ax = 0x1680;
    asm volatile("int $0x2F" : "+a"(ax)::"memory");
    return (ax & 0xFF) == 0;
}

// Waits for the next hardware interrupt (a timer tick at the latest).
inline void waitForInterrupt() {
    asm volatile("sti\n\thlt" ::: "memory");
}

// Lets time pass while waiting for something an interrupt brings.
inline void idle() {
    if (!releaseTimeSlice()) {
        waitForInterrupt();
    }
}

// An interrupt vector: the far address of its handler.
struct Vector {
    std::uint16_t offset = 0;
    std::uint16_t segment = 0;
};

// DOS function 35h: the handler of an interrupt.
inline Vector getVector(std::uint8_t number) {
    std::uint16_t bx;
    std::uint16_t es;
    asm volatile(
        "pushw %%es\n\t"
        "int $0x21\n\t"
        "movw %%es, %1\n\t"
        "popw %%es"
        : "=b"(bx), "=r"(es)
        : "a"(static_cast<std::uint16_t>(0x3500 | number))
        : "memory");
    return {bx, es};
}

// DOS function 25h: sets the handler of an interrupt.
inline void setVector(std::uint8_t number, Vector vector) {
    asm volatile(
        "pushw %%ds\n\t"
        "movw %w1, %%ds\n\t"
        "int $0x21\n\t"
        "popw %%ds" ::"a"(static_cast<std::uint16_t>(0x2500 | number)),
        "r"(vector.segment), "d"(vector.offset)
        : "memory");
}

}  // namespace sx::dos
