// The few functions that compiled C++ calls on its own, even freestanding: the memory
// functions, 64-bit division, and the hooks of static objects, pure virtual calls and the
// standard library's failures (which cannot throw here: they stop the program).

#include <cstddef>
#include <cstdint>

#include "platform/dos/Process.h"

extern "C" {

void* memcpy(void* destination, const void* source, std::size_t count) {
    void* d = destination;
    asm volatile("rep movsb" : "+D"(d), "+S"(source), "+c"(count)::"memory");
    return destination;
}

void* memmove(void* destination, const void* source, std::size_t count) {
    if (destination <= source || static_cast<const char*>(source) + count <= destination) {
        return memcpy(destination, source, count);
    }
    // Overlapping with the destination above: copy from the last byte down.
    void* d = static_cast<char*>(destination) + count - 1;
    const void* s = static_cast<const char*>(source) + count - 1;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(d), "+S"(s), "+c"(count)::"memory");
    return destination;
}

void* memset(void* destination, int value, std::size_t count) {
    void* d = destination;
    asm volatile("rep stosb" : "+D"(d), "+c"(count) : "a"(value) : "memory");
    return destination;
}

int memcmp(const void* a, const void* b, std::size_t count) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (std::size_t i = 0; i < count; ++i) {
        if (x[i] != y[i]) {
            return x[i] - y[i];
        }
    }
    return 0;
}

void* memchr(const void* source, int value, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(source);
    for (std::size_t i = 0; i < count; ++i) {
        if (p[i] == static_cast<unsigned char>(value)) {
            return const_cast<unsigned char*>(p + i);
        }
    }
    return nullptr;
}

std::size_t strlen(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    return length;
}

// 64-bit unsigned division, bit by bit (the host has no 16-bit or 32-bit libgcc). The compiler
// calls these helpers with their arguments on the stack whatever -mregparm says, so they are
// declared so: any further helper of its own needs the same.
[[gnu::regparm(0)]] unsigned long long __udivmoddi4(unsigned long long dividend,
                                                    unsigned long long divisor,
                                                    unsigned long long* remainder) {
    unsigned long long quotient = 0;
    unsigned long long rest = 0;
    for (int bit = 63; bit >= 0; --bit) {
        rest = rest << 1 | (dividend >> bit & 1);
        if (rest >= divisor) {
            rest -= divisor;
            quotient |= 1ULL << bit;
        }
    }
    if (remainder != nullptr) {
        *remainder = rest;
    }
    return quotient;
}

[[gnu::regparm(0)]] unsigned long long __udivdi3(unsigned long long dividend,
                                                 unsigned long long divisor) {
    return __udivmoddi4(dividend, divisor, nullptr);
}

[[gnu::regparm(0)]] unsigned long long __umoddi3(unsigned long long dividend,
                                                 unsigned long long divisor) {
    unsigned long long remainder = 0;
    __udivmoddi4(dividend, divisor, &remainder);
    return remainder;
}

// Static objects are never destroyed: the process ends through DOS, and DOS frees its memory.
int __cxa_atexit(void (*)(void*), void*, void*) {
    return 0;
}
void* __dso_handle = nullptr;

void __cxa_pure_virtual() {
    sx::dos::stopProgram("pure virtual call");
}

}  // extern "C"

// What the standard library's inline code calls instead of throwing, without exceptions.
namespace std {
void __throw_length_error(const char*) {
    sx::dos::stopProgram("text too long");
}
void __throw_logic_error(const char*) {
    sx::dos::stopProgram("logic error");
}
void __throw_out_of_range(const char*) {
    sx::dos::stopProgram("index out of range");
}
void __throw_out_of_range_fmt(const char*, ...) {
    sx::dos::stopProgram("index out of range");
}
void __throw_bad_alloc() {
    sx::dos::stopProgram("out of memory");
}
void __throw_bad_array_new_length() {
    sx::dos::stopProgram("out of memory");
}
void __throw_invalid_argument(const char*) {
    sx::dos::stopProgram("invalid argument");
}
}  // namespace std
