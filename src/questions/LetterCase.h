#pragma once

#include <string>
#include <string_view>

#include "platform/SecretText.h"

namespace sx {

// A letter A-Z as a-z, and the other way round; every other character stays as it is.
inline char lowerCased(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
inline char upperCased(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with the letters A-Z turned into a-z; every other character stays as it is.
inline std::string lowerCased(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = lowerCased(c);
    }
    return folded;
}

// The same for a secret, as a secret of its own.
inline SecretText lowerCased(const SecretText& text) {
    SecretText folded;
    for (char c : text.view()) {
        folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return folded;
}

// The text with the letters a-z turned into A-Z; every other character stays as it is.
inline std::string upperCased(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = upperCased(c);
    }
    return folded;
}

}  // namespace sx
