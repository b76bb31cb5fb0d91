#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace sx {

// Overwrites a buffer that held a password with zeros, in a way the compiler may not drop,
// then empties it. The whole capacity is cleared, so nothing of a longer earlier text (or of
// characters taken back) stays: the buffer is first grown to its capacity, which never moves
// it, so that every byte it may have held is one of its elements.
inline void wipe(std::string& text) {
    text.resize(text.capacity());
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[i] = 0;
    }
    text.clear();
}

template <typename T>
requires std::is_trivially_copyable_v<T>
void wipe(std::vector<T>& items) {
    items.resize(items.capacity());
    volatile auto* data = reinterpret_cast<volatile unsigned char*>(items.data());
    for (std::size_t i = 0; i < items.size() * sizeof(T); ++i) {
        data[i] = 0;
    }
    items.clear();
}

// Wipes a buffer when the scope ends, however it ends.
template <typename Buffer>
class WipeOnExit {
public:
    explicit WipeOnExit(Buffer& buffer) : buffer_(buffer) {}
    ~WipeOnExit() { wipe(buffer_); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

private:
    Buffer& buffer_;
};

}  // namespace sx
