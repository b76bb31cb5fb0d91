#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sx {

// The characters of a secret (a password as typed, as stored or on its way between the two) in
// a buffer inside the object, so that no allocator ever holds them. It is never copied by
// accident: copy() says so, and a move takes the characters and wipes them where they were.
// The whole buffer is wiped when the text is cleared and when it goes. Characters are copied
// and compared one at a time (see sameSecret), never through the wide registers of a block
// copy, which the code that runs next may save on the stack.
class SecretText {
public:
    // The longest text: the widest field of the screen, and more than any password.
    static constexpr std::size_t capacity = 80;

    SecretText() = default;
    // The first `capacity` characters of the text.
    explicit SecretText(std::string_view text) {
        for (char c : text) {
            if (!push_back(c)) {
                break;
            }
        }
    }
    SecretText(SecretText&& other) noexcept { take(other); }
    SecretText& operator=(SecretText&& other) noexcept {
        if (this != &other) {
            clear();
            take(other);
        }
        return *this;
    }
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;
    ~SecretText() { clear(); }

    SecretText copy() const { return SecretText(view()); }

    std::string_view view() const { return {chars_.data(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t index) const { return chars_[index]; }
    char back() const { return chars_[size_ - 1]; }

    // Adds a character at the end; false, with the text as it was, once it is full.
    bool push_back(char c) {
        if (size_ == capacity) {
            return false;
        }
        volatile char* end = &chars_[size_++];
        *end = c;
        return true;
    }
    // Drops the last character, which is wiped.
    void pop_back() {
        --size_;
        volatile char* dropped = &chars_[size_];
        *dropped = 0;
    }
    // Wipes every character the buffer may hold, in a way the compiler may not drop.
    void clear() {
        volatile char* chars = chars_.data();
        for (std::size_t i = 0; i < capacity; ++i) {
            chars[i] = 0;
        }
        size_ = 0;
    }

private:
    void take(SecretText& other) {
        volatile char* to = chars_.data();
        for (std::size_t i = 0; i < other.size_; ++i) {
            to[i] = other.chars_[i];
        }
        size_ = other.size_;
        other.clear();
    }

    std::array<char, capacity> chars_{};
    std::size_t size_ = 0;
};

// Whether two texts that may be secrets are the same, looked at one character at a time and
// through to the end of the shorter, whatever the first difference.
inline bool sameSecret(std::string_view a, std::string_view b) {
    const volatile char* left = a.data();
    const volatile char* right = b.data();
    bool same = a.size() == b.size();
    std::size_t length = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < length; ++i) {
        same &= left[i] == right[i];
    }
    return same;
}

}  // namespace sx
