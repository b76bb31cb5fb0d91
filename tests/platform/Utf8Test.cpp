/*
 * Checks decoding and encoding of single UTF-8 characters. The table feeds decodeUtf8 well-formed,
 * cut-off and malformed bytes and compares the status, the length and, for complete characters,
 * the code point. A second test sends characters through appendUtf8 and back.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace sx {
namespace {

using Status = Utf8Char::Status;

// `codePoint` is compared only for complete characters; the zeros in the other rows are
// placeholders.
struct DecodeCase {
    const char* name;
    std::string_view bytes;
    Status status;
    char32_t codePoint;
    std::size_t length;
};

// Incomplete means further bytes could still finish the character; invalid means none could, as
// with E2 followed by "Z". Both report length 1, even when two bytes have arrived. The surrogate
// row would decode to U+D800 and the one beyond Unicode to U+110000.
const DecodeCase decodeCases[] = {
    {"ascii", "a", Status::complete, U'a', 1},
    {"two bytes", "\xC3\xA9x", Status::complete, U'\u00E9', 2},
    {"three bytes", "\xE2\x96\x92", Status::complete, U'\u2592', 3},
    {"four bytes", "\xF0\x9F\x98\x80", Status::complete, U'\U0001F600', 4},
    {"lead byte alone", "\xE2", Status::incomplete, 0, 1},
    {"lead and one of two", "\xE2\x96", Status::incomplete, 0, 1},
    {"stray continuation", "\x80", Status::invalid, 0, 1},
    {"overlong two bytes", "\xC0\xAF", Status::invalid, 0, 1},
    {"overlong three bytes", "\xE0\x80\xAF", Status::invalid, 0, 1},
    {"surrogate", "\xED\xA0\x80", Status::invalid, 0, 1},
    {"beyond Unicode", "\xF4\x90\x80\x80", Status::invalid, 0, 1},
    {"broken by ascii", "\xE2Z\x92", Status::invalid, 0, 1},
    {"lead byte FF", "\xFF", Status::invalid, 0, 1},
};

TEST(Utf8, DecodesTheFirstCharacterOrSaysWhyNot) {
    for (const DecodeCase& c : decodeCases) {
        Utf8Char decoded = decodeUtf8(c.bytes);
        EXPECT_EQ(decoded.status, c.status) << c.name;
        EXPECT_EQ(decoded.length, c.length) << c.name;
        if (c.status == Status::complete) {
            EXPECT_EQ(decoded.codePoint, c.codePoint) << c.name;
        }
    }
}

TEST(Utf8, EncodingDecodesBackAtEveryLength) {
    // One character for each encoded length, from one byte for 'A' to four for U+1F600.
    for (char32_t c : {U'A', U'\u00FC', U'\u2500', U'\U0001F600'}) {
        std::string bytes;
        appendUtf8(bytes, c);
        Utf8Char decoded = decodeUtf8(bytes);
        EXPECT_EQ(decoded.status, Status::complete);
        EXPECT_EQ(decoded.codePoint, c);
        EXPECT_EQ(decoded.length, bytes.size());
    }
}

}  // namespace
}  // namespace sx
