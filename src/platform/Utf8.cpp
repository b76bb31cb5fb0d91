/*
 * Turns code points into UTF-8 bytes and back. Decoding classifies the lead byte first, gathers
 * six bits from each continuation byte and judges the finished value last; encoding picks one to
 * four bytes from the size of the value alone.
 */
#include "platform/Utf8.h"

namespace sx {
namespace {

struct LeadByte {
    std::size_t length;
    char32_t bits;
    char32_t minimum;  // smallest code point this length may carry
};

// C0h and C1h are left out because they could only begin overlong forms, and F5h upward because
// they would pass 10FFFFh. Length 0 marks a byte that cannot start a character.
LeadByte leadByte(unsigned char byte) {
    if (byte < 0x80) {
        return {1, byte, 0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, byte & 0x1Fu, 0x80};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte & 0x0Fu, 0x800};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte & 0x07u, 0x10000};
    }
    return {0, 0, 0};
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void appendUtf8(std::string& out, char32_t c) {
    auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC gives E2h 82h ACh: the top four bits, then two groups of six.
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

Utf8Char decodeUtf8(std::string_view bytes) {
    using Status = Utf8Char::Status;
    LeadByte lead = leadByte(static_cast<unsigned char>(bytes.front()));
    if (lead.length == 0) {
        return {Status::invalid, 0, 1};
    }
    char32_t c = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        // Tested byte by byte, so E2h 82h is incomplete but E2h 41h is already invalid.
        if (i >= bytes.size()) {
            return {Status::incomplete, 0, 1};
        }
        auto byte = static_cast<unsigned char>(bytes[i]);
        if (!isContinuation(byte)) {
            return {Status::invalid, 0, 1};
        }
        c = (c << 6) | (byte & 0x3Fu);
    }
    bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    // E0h 80h 80h passes the loop but yields 0, below the three-byte minimum of 800h.
    if (c < lead.minimum || surrogate || c > 0x10FFFF) {
        return {Status::invalid, 0, 1};
    }
    return {Status::complete, c, lead.length};
}

}  // namespace sx
