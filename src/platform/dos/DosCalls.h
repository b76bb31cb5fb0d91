#pragma once

// The DOS services (INT 21h) the DOS platform uses. Every buffer lies in the data segment
// (DS), which holds all of the program's data, the stack included.

#include <cstdint>

namespace sx::dos {

// The outcome of a DOS call: on success a value (a handle, a byte count), else DOS's error code.
struct DosResult {
    bool ok = false;
    std::uint16_t value = 0;
};

inline std::uint16_t offsetOf(const void* pointer) {
    return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

inline DosResult dosCall(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, const void* dx) {
    bool failed;
    asm volatile("int $0x21"
                 : "=@ccc"(failed), "+a"(ax), "+b"(bx), "+c"(cx)
                 : "d"(offsetOf(dx))
                 : "memory");
    return {!failed, ax};
}

// Access and sharing modes of function 3Dh (the sharing part takes effect where SHARE or a
// network is loaded): a reader lets others read and write, a writer keeps other writers out.
enum class Access : std::uint8_t { readOnly = 0x40, readWrite = 0x22 };

// Function 3Dh: opens an existing file; the value is its handle.
inline DosResult openFile(const char* name, Access access) {
    return dosCall(static_cast<std::uint16_t>(0x3D00 | static_cast<std::uint8_t>(access)), 0, 0,
                   name);
}
inline DosResult closeFile(std::uint16_t handle) {
    return dosCall(0x3E00, handle, 0, nullptr);
}
inline DosResult readFile(std::uint16_t handle, void* buffer, std::uint16_t count) {
    return dosCall(0x3F00, handle, count, buffer);
}
inline DosResult writeFile(std::uint16_t handle, const void* buffer, std::uint16_t count) {
    return dosCall(0x4000, handle, count, buffer);
}
// Function 68h: writes the file's buffers to the disk (DOS 3.3).
inline DosResult commitFile(std::uint16_t handle) {
    return dosCall(0x6800, handle, 0, nullptr);
}

// Function 4300h: the attributes of a file or folder (bit 4: a folder).
inline DosResult fileAttributes(const char* name) {
    bool failed;
    std::uint16_t ax = 0x4300;
    std::uint16_t cx = 0;
    asm volatile("int $0x21"
                 : "=@ccc"(failed), "+a"(ax), "+c"(cx)
                 : "d"(offsetOf(name))
                 : "memory");
    return {!failed, failed ? ax : cx};
}

struct SeekResult {
    bool ok = false;
    std::uint16_t error = 0;
    std::uint32_t position = 0;
};

// Function 42h: moves the file pointer to `offset` from the start (origin 0) or the end (2).
inline SeekResult seekFile(std::uint16_t handle, std::uint32_t offset, std::uint8_t origin) {
    bool failed;
    std::uint16_t ax = static_cast<std::uint16_t>(0x4200 | origin);
    std::uint16_t dx = static_cast<std::uint16_t>(offset);
    asm volatile("int $0x21"
                 : "=@ccc"(failed), "+a"(ax), "+d"(dx)
                 : "b"(handle), "c"(static_cast<std::uint16_t>(offset >> 16))
                 : "memory");
    return {!failed, ax, static_cast<std::uint32_t>(dx) << 16 | ax};
}

// Function 4400h: the device information word of a handle (bit 7: a device; with it, bit 0:
// the console's input).
inline DosResult deviceInformation(std::uint16_t handle) {
    bool failed;
    std::uint16_t ax = 0x4400;
    std::uint16_t dx = 0;
    asm volatile("int $0x21" : "=@ccc"(failed), "+a"(ax), "+d"(dx) : "b"(handle) : "memory");
    return {!failed, failed ? ax : dx};
}

inline constexpr std::uint16_t standardInput = 0;
inline constexpr std::uint16_t standardError = 2;

// Function 4Ch: ends the process with an exit code.
[[noreturn]] inline void terminate(std::uint8_t exitCode) {
    asm volatile("int $0x21" ::"a"(static_cast<std::uint16_t>(0x4C00 | exitCode)));
    __builtin_unreachable();
}

}  // namespace sx::dos
