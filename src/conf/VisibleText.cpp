/*
 * Rewrites text so that control characters show as glyphs or hexadecimal escapes, chosen by the
 * terminal's charset. The two public functions differ in their input: visibleText must decode
 * UTF-8 to tell characters apart, while visibleFileBytes takes each byte as one whole character.
 */
#include "conf/VisibleText.h"

#include "platform/GlyphTable.h"
#include "platform/Utf8.h"

namespace sx {
namespace {

void appendEscape(std::string& out, unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

void appendGlyph(std::string& out, unsigned char byte) {
    appendUtf8(out, unicodeOf(byte));
}

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

bool isPrintableAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F;
}

std::string visibleUtf8(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        Utf8Char c = decodeUtf8(text);
        auto first = static_cast<unsigned char>(text.front());
        // C0 and DEL are single bytes, and a broken sequence gives up only its first byte, so a
        // valid character behind it is still found. The byte 0x1B becomes a left arrow.
        if (c.status != Utf8Char::Status::complete || c.codePoint < 0x20 || c.codePoint == 0x7F) {
            appendGlyph(out, first);
            text.remove_prefix(1);
            continue;
        }
        std::string_view bytes = text.substr(0, c.length);
        // Only C1 can still match here: U+0085 is the bytes C2 85 and shows as \xc2\x85.
        if (isControl(c.codePoint)) {
            for (char byte : bytes) {
                appendEscape(out, static_cast<unsigned char>(byte));
            }
        } else {
            out += bytes;
        }
        text.remove_prefix(c.length);
    }
    return out;
}

}  // namespace

std::string visibleText(std::string_view text, TextCharset charset) {
    if (charset == TextCharset::utf8) {
        return visibleUtf8(text);
    }
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes from 0xA0 up pass unchanged, as they may be letters in the locale's encoding.
        if (isControl(byte)) {
            appendEscape(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::string visibleFileBytes(std::string_view bytes, TextCharset charset) {
    std::string out;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (charset == TextCharset::utf8) {
            appendGlyph(out, byte);
        } else if (isPrintableAscii(byte)) {
            out += c;
        } else {
            appendEscape(out, byte);
        }
    }
    return out;
}

}  // namespace sx
