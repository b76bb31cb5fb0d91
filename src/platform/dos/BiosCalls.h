#pragma once

// The PC BIOS services the DOS platform uses: video (INT 10h), keyboard (INT 16h) and the
// BIOS data area at segment 40h. Some BIOSes lose BP in INT 10h, so it is kept around the call.

#include <cstdint>

#include "platform/dos/RealMode.h"

namespace sx::dos::bios {

inline constexpr std::uint16_t dataSegment = 0x40;
inline constexpr std::uint16_t tickCountOffset = 0x6C;       // dword, 18.2 per second
inline constexpr std::uint16_t cursorShapeOffset = 0x60;     // word: start line high, end line low
inline constexpr std::uint16_t keyboardFlags3Offset = 0x96;  // bit 4: a 101/102-key keyboard

// The low word of the BIOS tick count, which the timer interrupt advances.
inline std::uint16_t ticks() {
    return peekWord(dataSegment, tickCountOffset);
}

struct VideoState {
    std::uint8_t mode = 0;
    std::uint8_t columns = 0;
    std::uint8_t page = 0;
};

// INT 10h function 0Fh: the current video mode, its columns and the active page.
inline VideoState videoState() {
    std::uint16_t ax = 0x0F00;
    std::uint16_t bx = 0;
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp"
                 : "+a"(ax), "+b"(bx)::"cx", "dx", "memory");
    return {static_cast<std::uint8_t>(ax), static_cast<std::uint8_t>(ax >> 8),
            static_cast<std::uint8_t>(bx >> 8)};
}

// INT 10h function 00h: sets a video mode (and clears the screen).
inline void setVideoMode(std::uint8_t mode) {
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp" ::"a"(std::uint16_t{mode})
                 : "bx", "cx", "dx", "si", "di", "memory");
}

// INT 10h function 05h: selects the page that is shown.
inline void setActivePage(std::uint8_t page) {
    asm volatile(
        "pushl %%ebp\n\tint $0x10\n\tpopl %%ebp" ::"a"(static_cast<std::uint16_t>(0x0500 | page))
        : "bx", "cx", "dx", "si", "di", "memory");
}

// INT 10h function 02h: places the cursor of page 0 (0-based row and column).
inline void setCursorPosition(std::uint8_t row, std::uint8_t column) {
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp" ::"a"(std::uint16_t{0x0200}),
                 "b"(std::uint16_t{0}), "d"(static_cast<std::uint16_t>(row << 8 | column))
                 : "cx", "si", "di", "memory");
}

// INT 10h function 01h: the cursor's scan lines; start line bit 5 hides it.
inline void setCursorShape(std::uint16_t shape) {
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp" ::"a"(std::uint16_t{0x0100}), "c"(shape)
                 : "bx", "dx", "si", "di", "memory");
}

inline std::uint16_t cursorShape() {
    return peekWord(dataSegment, cursorShapeOffset);
}

inline constexpr std::uint16_t hiddenCursor = 0x2000;

// True when the BIOS offers the enhanced keyboard functions 10h and 11h.
inline bool hasEnhancedKeyboard() {
    return (peekByte(dataSegment, keyboardFlags3Offset) & 0x10) != 0;
}

// INT 16h function 01h or 11h: whether a key is waiting (it stays in the buffer).
inline bool keyWaiting(bool enhanced) {
    bool none;
    std::uint16_t ax = enhanced ? 0x1100 : 0x0100;
    asm volatile("int $0x16" : "=@ccz"(none), "+a"(ax)::"memory");
    return !none;
}

// INT 16h function 00h or 10h: takes the next key: AL the character (0, or E0h for a key of
// the enhanced keyboard's own, when there is none), AH the scan code.
inline std::uint16_t takeKey(bool enhanced) {
    std::uint16_t ax = enhanced ? 0x1000 : 0x0000;
    asm volatile("int $0x16" : "+a"(ax)::"memory");
    return ax;
}

}  // namespace sx::dos::bios
