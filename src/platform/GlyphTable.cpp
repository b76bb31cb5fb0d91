/*
 * Translates between CP437 codes, Unicode and what a terminal is sent for each code. One constant
 * table, indexed by the code, serves both directions: unicodeOf looks a code up directly, and
 * cp437Of searches the table for a code point. A GlyphTable goes through the same table once, when
 * it is built, and settles all 256 glyphs for one glyph set, so the choice between UTF-8, line
 * drawing and ASCII is not made again for each cell.
 */
#include "platform/GlyphTable.h"

#include "platform/Utf8.h"

namespace sx {
namespace {

// An entry's place in the table is its CP437 code, so entries must not be moved, added or dropped.
// A lineDrawing of 0 means that no letter fits and the ASCII form is used. Double lines share the
// letters of single ones: 0xC4 and 0xCD are both 'q', and only their ASCII forms '-' and '='
// differ.
struct GlyphForms {
    char32_t unicode;
    char lineDrawing;  // VT100 line-drawing letter: lines and corners, the checkerboard for ▒ ▓
    char ascii;
};

// Every CP437 code: its Unicode character, its line-drawing letter and its ASCII stand-in.
constexpr std::array<GlyphForms, 256> glyphForms = {{
    {0x0020, 0, ' '},   {0x263A, 0, 'o'},   {0x263B, 0, 'o'},   {0x2665, 0, '*'},    // 00
    {0x2666, 0, '*'},   {0x2663, 0, '*'},   {0x2660, 0, '*'},   {0x2022, 0, '*'},    // 04
    {0x25D8, 0, '#'},   {0x25CB, 0, 'o'},   {0x25D9, 0, '#'},   {0x2642, 0, 'o'},    // 08
    {0x2640, 0, 'o'},   {0x266A, 0, 'd'},   {0x266B, 0, 'd'},   {0x263C, 0, '*'},    // 0C
    {0x25BA, 0, '>'},   {0x25C4, 0, '<'},   {0x2195, 0, '|'},   {0x203C, 0, '!'},    // 10
    {0x00B6, 0, 'P'},   {0x00A7, 0, 'S'},   {0x25AC, 0, '_'},   {0x21A8, 0, '|'},    // 14
    {0x2191, 0, '^'},   {0x2193, 0, 'v'},   {0x2192, 0, '>'},   {0x2190, 0, '<'},    // 18
    {0x221F, 0, 'L'},   {0x2194, 0, '-'},   {0x25B2, 0, '^'},   {0x25BC, 0, 'v'},    // 1C
    {0x0020, 0, ' '},   {0x0021, 0, '!'},   {0x0022, 0, '"'},   {0x0023, 0, '#'},    // 20
    {0x0024, 0, '$'},   {0x0025, 0, '%'},   {0x0026, 0, '&'},   {0x0027, 0, '\''},   // 24
    {0x0028, 0, '('},   {0x0029, 0, ')'},   {0x002A, 0, '*'},   {0x002B, 0, '+'},    // 28
    {0x002C, 0, ','},   {0x002D, 0, '-'},   {0x002E, 0, '.'},   {0x002F, 0, '/'},    // 2C
    {0x0030, 0, '0'},   {0x0031, 0, '1'},   {0x0032, 0, '2'},   {0x0033, 0, '3'},    // 30
    {0x0034, 0, '4'},   {0x0035, 0, '5'},   {0x0036, 0, '6'},   {0x0037, 0, '7'},    // 34
    {0x0038, 0, '8'},   {0x0039, 0, '9'},   {0x003A, 0, ':'},   {0x003B, 0, ';'},    // 38
    {0x003C, 0, '<'},   {0x003D, 0, '='},   {0x003E, 0, '>'},   {0x003F, 0, '?'},    // 3C
    {0x0040, 0, '@'},   {0x0041, 0, 'A'},   {0x0042, 0, 'B'},   {0x0043, 0, 'C'},    // 40
    {0x0044, 0, 'D'},   {0x0045, 0, 'E'},   {0x0046, 0, 'F'},   {0x0047, 0, 'G'},    // 44
    {0x0048, 0, 'H'},   {0x0049, 0, 'I'},   {0x004A, 0, 'J'},   {0x004B, 0, 'K'},    // 48
    {0x004C, 0, 'L'},   {0x004D, 0, 'M'},   {0x004E, 0, 'N'},   {0x004F, 0, 'O'},    // 4C
    {0x0050, 0, 'P'},   {0x0051, 0, 'Q'},   {0x0052, 0, 'R'},   {0x0053, 0, 'S'},    // 50
    {0x0054, 0, 'T'},   {0x0055, 0, 'U'},   {0x0056, 0, 'V'},   {0x0057, 0, 'W'},    // 54
    {0x0058, 0, 'X'},   {0x0059, 0, 'Y'},   {0x005A, 0, 'Z'},   {0x005B, 0, '['},    // 58
    {0x005C, 0, '\\'},  {0x005D, 0, ']'},   {0x005E, 0, '^'},   {0x005F, 0, '_'},    // 5C
    {0x0060, 0, '`'},   {0x0061, 0, 'a'},   {0x0062, 0, 'b'},   {0x0063, 0, 'c'},    // 60
    {0x0064, 0, 'd'},   {0x0065, 0, 'e'},   {0x0066, 0, 'f'},   {0x0067, 0, 'g'},    // 64
    {0x0068, 0, 'h'},   {0x0069, 0, 'i'},   {0x006A, 0, 'j'},   {0x006B, 0, 'k'},    // 68
    {0x006C, 0, 'l'},   {0x006D, 0, 'm'},   {0x006E, 0, 'n'},   {0x006F, 0, 'o'},    // 6C
    {0x0070, 0, 'p'},   {0x0071, 0, 'q'},   {0x0072, 0, 'r'},   {0x0073, 0, 's'},    // 70
    {0x0074, 0, 't'},   {0x0075, 0, 'u'},   {0x0076, 0, 'v'},   {0x0077, 0, 'w'},    // 74
    {0x0078, 0, 'x'},   {0x0079, 0, 'y'},   {0x007A, 0, 'z'},   {0x007B, 0, '{'},    // 78
    {0x007C, 0, '|'},   {0x007D, 0, '}'},   {0x007E, 0, '~'},   {0x2302, 0, '^'},    // 7C
    {0x00C7, 0, 'C'},   {0x00FC, 0, 'u'},   {0x00E9, 0, 'e'},   {0x00E2, 0, 'a'},    // 80
    {0x00E4, 0, 'a'},   {0x00E0, 0, 'a'},   {0x00E5, 0, 'a'},   {0x00E7, 0, 'c'},    // 84
    {0x00EA, 0, 'e'},   {0x00EB, 0, 'e'},   {0x00E8, 0, 'e'},   {0x00EF, 0, 'i'},    // 88
    {0x00EE, 0, 'i'},   {0x00EC, 0, 'i'},   {0x00C4, 0, 'A'},   {0x00C5, 0, 'A'},    // 8C
    {0x00C9, 0, 'E'},   {0x00E6, 0, 'a'},   {0x00C6, 0, 'A'},   {0x00F4, 0, 'o'},    // 90
    {0x00F6, 0, 'o'},   {0x00F2, 0, 'o'},   {0x00FB, 0, 'u'},   {0x00F9, 0, 'u'},    // 94
    {0x00FF, 0, 'y'},   {0x00D6, 0, 'O'},   {0x00DC, 0, 'U'},   {0x00A2, 0, 'c'},    // 98
    {0x00A3, 0, 'L'},   {0x00A5, 0, 'Y'},   {0x20A7, 0, 'P'},   {0x0192, 0, 'f'},    // 9C
    {0x00E1, 0, 'a'},   {0x00ED, 0, 'i'},   {0x00F3, 0, 'o'},   {0x00FA, 0, 'u'},    // A0
    {0x00F1, 0, 'n'},   {0x00D1, 0, 'N'},   {0x00AA, 0, 'a'},   {0x00BA, 0, 'o'},    // A4
    {0x00BF, 0, '?'},   {0x2310, 0, '-'},   {0x00AC, 0, '-'},   {0x00BD, 0, '%'},    // A8
    {0x00BC, 0, '%'},   {0x00A1, 0, '!'},   {0x00AB, 0, '<'},   {0x00BB, 0, '>'},    // AC
    {0x2591, 0, ':'},   {0x2592, 'a', '#'}, {0x2593, 'a', '#'}, {0x2502, 'x', '|'},  // B0
    {0x2524, 'u', '+'}, {0x2561, 'u', '+'}, {0x2562, 'u', '+'}, {0x2556, 'k', '+'},  // B4
    {0x2555, 'k', '+'}, {0x2563, 'u', '+'}, {0x2551, 'x', '|'}, {0x2557, 'k', '+'},  // B8
    {0x255D, 'j', '+'}, {0x255C, 'j', '+'}, {0x255B, 'j', '+'}, {0x2510, 'k', '+'},  // BC
    {0x2514, 'm', '+'}, {0x2534, 'v', '+'}, {0x252C, 'w', '+'}, {0x251C, 't', '+'},  // C0
    {0x2500, 'q', '-'}, {0x253C, 'n', '+'}, {0x255E, 't', '+'}, {0x255F, 't', '+'},  // C4
    {0x255A, 'm', '+'}, {0x2554, 'l', '+'}, {0x2569, 'v', '+'}, {0x2566, 'w', '+'},  // C8
    {0x2560, 't', '+'}, {0x2550, 'q', '='}, {0x256C, 'n', '+'}, {0x2567, 'v', '+'},  // CC
    {0x2568, 'v', '+'}, {0x2564, 'w', '+'}, {0x2565, 'w', '+'}, {0x2559, 'm', '+'},  // D0
    {0x2558, 'm', '+'}, {0x2552, 'l', '+'}, {0x2553, 'l', '+'}, {0x256B, 'n', '+'},  // D4
    {0x256A, 'n', '+'}, {0x2518, 'j', '+'}, {0x250C, 'l', '+'}, {0x2588, 0, '#'},    // D8
    {0x2584, 0, '#'},   {0x258C, 0, '#'},   {0x2590, 0, '#'},   {0x2580, 0, '#'},    // DC
    {0x03B1, 0, 'a'},   {0x00DF, 0, 'B'},   {0x0393, 0, 'G'},   {0x03C0, 0, 'p'},    // E0
    {0x03A3, 0, 'S'},   {0x03C3, 0, 's'},   {0x00B5, 0, 'u'},   {0x03C4, 0, 't'},    // E4
    {0x03A6, 0, 'F'},   {0x0398, 0, 'O'},   {0x03A9, 0, 'O'},   {0x03B4, 0, 'd'},    // E8
    {0x221E, 0, '8'},   {0x03C6, 0, 'f'},   {0x03B5, 0, 'e'},   {0x2229, 0, 'n'},    // EC
    {0x2261, 0, '='},   {0x00B1, 0, '+'},   {0x2265, 0, '>'},   {0x2264, 0, '<'},    // F0
    {0x2320, 0, '|'},   {0x2321, 0, '|'},   {0x00F7, 0, '/'},   {0x2248, 0, '~'},    // F4
    {0x00B0, 0, 'o'},   {0x2219, 0, '.'},   {0x00B7, 0, '.'},   {0x221A, 0, 'v'},    // F8
    {0x207F, 0, 'n'},   {0x00B2, 0, '2'},   {0x25A0, 0, '#'},   {0x00A0, 0, ' '},    // FC
}};

// The byte the terminal wants for a VT100 line-drawing letter, or 0 when it has none.
char lineDrawingByte(std::string_view acsc, char letter) {
    // acsc is a run of pairs, the letter first and the terminal's byte second. In "q-x|" the
    // letter 'x' is found at index 2 and gives '|'. Stepping by two keeps a terminal byte from
    // being mistaken for a letter, and a last letter without a partner is ignored.
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
        if (acsc[i] == letter) {
            return acsc[i + 1];
        }
    }
    return 0;
}

// Tries the forms from best to plainest and returns the bytes to send, with a flag that is true
// only for a byte taken from acsc. Such a byte means a line or corner only in the terminal's
// line-drawing set; elsewhere it would show as an ordinary character.
Glyph glyphFor(const GlyphForms& forms, GlyphSet set, std::string_view acsc) {
    if (set == GlyphSet::unicode) {
        std::string bytes;
        appendUtf8(bytes, forms.unicode);
        return {bytes, false};
    }
    // Both a code without a letter and a letter that acsc lacks end as 0 and fall through to
    // ASCII. For 0xB3 the letter is 'x': an acsc of "xx" gives 'x' with the flag true, an empty
    // one gives '|' with it false.
    char mapped = set == GlyphSet::lineDrawing && forms.lineDrawing != 0
                      ? lineDrawingByte(acsc, forms.lineDrawing)
                      : 0;
    if (mapped != 0) {
        return {std::string(1, mapped), true};
    }
    return {std::string(1, forms.ascii), false};
}

}  // namespace

// Covers the control codes as well: 0x0D gives the musical note U+266A, not a carriage return,
// which is what lets callers show such a byte. The table has an entry for each value of a byte, so
// no range check is needed.
char32_t unicodeOf(std::uint8_t code) {
    return glyphForms[code].unicode;
}

std::uint8_t cp437Of(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<std::uint8_t>(codePoint);
    }
    for (std::size_t code = 1; code < glyphForms.size(); ++code) {
        if (glyphForms[code].unicode == codePoint) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return standInCode;
}

GlyphTable::GlyphTable(GlyphSet set, std::string_view acsc) : set_(set) {
    for (std::size_t code = 0; code < glyphs_.size(); ++code) {
        glyphs_[code] = glyphFor(glyphForms[code], set, acsc);
    }
    // Must follow the loop, which in the Unicode set has just stored U+00A0 here as the bytes C2
    // A0. unicodeOf(0xFF) still returns U+00A0, so only the glyphs of this table change.
    glyphs_[0xFF] = {" ", false};  // the no-break space is a plain blank on the screen
}

}  // namespace sx
