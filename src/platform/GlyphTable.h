#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sx {

// How the terminal can show the screen's CP437 glyphs.
enum class GlyphSet : std::uint8_t {
    unicode,      // a UTF-8 locale: every glyph as its Unicode equivalent
    lineDrawing,  // one byte per glyph: the terminal's line-drawing set for lines, corners and
                  // the shades ▒ ▓ (its checkerboard), ASCII stand-ins for the rest
    ascii,        // one byte per glyph, plain ASCII stand-ins
};

// The Unicode equivalent of a CP437 code (code 0 shows as a blank).
char32_t unicodeOf(std::uint8_t code);
// The CP437 code of a typed Unicode character; `standInCode` where CP437 has none.
std::uint8_t cp437Of(char32_t codePoint);
// Shown for a typed character that CP437 lacks and for each invalid input byte.
inline constexpr std::uint8_t standInCode = 0xA8;  // ¿

// What to send for one glyph: its bytes, and whether they belong to the line-drawing set
// (sent between the terminal's enter and exit strings for it).
struct Glyph {
    std::string bytes;
    bool lineDrawing = false;
};

// The bytes of all 256 glyphs for one glyph set. `acsc` is the terminal's line-drawing map:
// pairs of a VT100 line-drawing letter and the byte the terminal wants for it.
class GlyphTable {
public:
    GlyphTable(GlyphSet set, std::string_view acsc);
    // One column per glyph: one UTF-8 character, or one byte outside the Unicode set.
    const Glyph& glyph(std::uint8_t code) const { return glyphs_[code]; }
    GlyphSet set() const { return set_; }

private:
    GlyphSet set_;
    std::array<Glyph, 256> glyphs_;
};

}  // namespace sx
