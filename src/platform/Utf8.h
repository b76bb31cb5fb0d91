#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sx {

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

// The first character of a UTF-8 byte string.
struct Utf8Char {
    enum class Status { complete, incomplete, invalid };
    Status status = Status::invalid;
    char32_t codePoint = 0;
    std::size_t length = 0;  // bytes taken: the whole character when complete, else 1
};

// Decodes the character at the start of `bytes`, which must not be empty. A lead byte whose
// continuation bytes have not all arrived yet is incomplete; overlong forms, surrogates and
// stray bytes are invalid.
Utf8Char decodeUtf8(std::string_view bytes);

}  // namespace sx
