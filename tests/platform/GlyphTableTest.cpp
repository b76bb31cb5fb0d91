/*
 * Checks how PC character codes are shown on different terminals and how typed characters find
 * their way back to a code. A GlyphTable is built from a glyph set and the terminal's line-drawing
 * map, then asked for the bytes of each code. The Unicode set gives UTF-8; the other two must give
 * one printable byte per code, some of them flagged as belonging to the line-drawing set.
 */
#include "platform/GlyphTable.h"

#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "platform/Utf8.h"

namespace sx {
namespace {

// Pairs of characters: the VT100 letter, then the byte this terminal wants for it. Here both are
// the same, and there are no pairs for arrows.
constexpr std::string_view vt100LineDrawing = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

// Where char is signed, '\x82' is negative; the cast brings it back to 0x82, the code the table
// expects.
std::uint8_t code(char c) {
    return static_cast<std::uint8_t>(c);
}

TEST(GlyphTable, ScreenGlyphsAreTheirUnicodeEquivalents) {
    struct Case {
        char code;
        char32_t unicode;
    };
    const Case cases[] = {
        {cp437::arrowRight, U'\u25BA'},
        {cp437::arrowLeft, U'\u25C4'},
        {cp437::shadeMedium, U'\u2592'},
        {cp437::lineHorizontal, U'\u2500'},
        {cp437::lineVertical, U'\u2502'},
        {cp437::bulletOperator, U'\u2219'},
        {cp437::middleDot, U'\u00B7'},
        {cp437::blackSquare, U'\u25A0'},
        {cp437::arrowUp, U'\u2191'},
        {cp437::arrowDown, U'\u2193'},
        {'\x82', U'\u00E9'},
        {'\x9C', U'\u00A3'},
        {'A', U'A'},
        {'\x7F', U'\u2302'},
    };
    GlyphTable table(GlyphSet::unicode, "");
    for (const Case& c : cases) {
        EXPECT_EQ(unicodeOf(code(c.code)), c.unicode) << int(code(c.code));
        std::string utf8;
        appendUtf8(utf8, c.unicode);
        EXPECT_EQ(table.glyph(code(c.code)).bytes, utf8);
    }
    // Code 0 has no picture of its own and must still fill its column, so it shows as a blank.
    EXPECT_EQ(table.glyph(0).bytes, " ");
}

// Characters without a code, such as the euro sign, must give standInCode and not some unrelated
// glyph.
TEST(GlyphTable, TypedCharactersFindTheirCodeOrTheStandIn) {
    EXPECT_EQ(cp437Of(U'\u00E9'), 0x82);  // é
    EXPECT_EQ(cp437Of(U'\u00FC'), 0x81);  // ü
    EXPECT_EQ(cp437Of(U'\u00A3'), 0x9C);  // £
    EXPECT_EQ(cp437Of(U'x'), code('x'));
    EXPECT_EQ(cp437Of(U'\t'), 9);
    EXPECT_EQ(cp437Of(U'\u20AC'), standInCode);  // €
    EXPECT_EQ(cp437Of(U'\u4E2D'), standInCode);
    // Every glyph that has a code finds it again.
    for (int c = 1; c < 256; ++c) {
        // Starts at 1 because code 0 is shown as a blank, which belongs to code 32. A failure here
        // would mean two codes share a character or the reverse lookup misses one.
        EXPECT_EQ(cp437Of(unicodeOf(static_cast<std::uint8_t>(c))), c) << c;
    }
}

// Outside a UTF-8 locale every glyph is a single printable byte, so columns stay in place.
TEST(GlyphTable, FallbacksTakeOneColumn) {
    // An empty or longer glyph would shift the rest of its row. The size is asserted, not merely
    // expected, because the next lines read the first byte.
    for (GlyphSet set : {GlyphSet::lineDrawing, GlyphSet::ascii}) {
        GlyphTable table(set, vt100LineDrawing);
        for (int c = 0; c < 256; ++c) {
            const Glyph& glyph = table.glyph(static_cast<std::uint8_t>(c));
            ASSERT_EQ(glyph.bytes.size(), 1u) << c;
            EXPECT_GE(glyph.bytes[0], ' ') << c;
            EXPECT_LE(glyph.bytes[0], '~') << c;
        }
    }
}

TEST(GlyphTable, LineDrawingSetIsUsedWhereTheTerminalHasTheGlyph) {
    GlyphTable table(GlyphSet::lineDrawing, vt100LineDrawing);
    EXPECT_EQ(table.glyph(code(cp437::lineHorizontal)).bytes, "q");
    // The flag is what tells a horizontal line from the letter: both have the byte "q", but only
    // the line is to be drawn from the terminal's alternate set.
    EXPECT_TRUE(table.glyph(code(cp437::lineHorizontal)).lineDrawing);
    EXPECT_EQ(table.glyph(code(cp437::shadeMedium)).bytes, "a");
    EXPECT_EQ(table.glyph(code(cp437::arrowRight)).bytes, ">");  // not in this map
    EXPECT_FALSE(table.glyph(code(cp437::arrowRight)).lineDrawing);
    EXPECT_EQ(table.glyph(code('q')).bytes, "q");
    EXPECT_FALSE(table.glyph(code('q')).lineDrawing);

    // In this map 'q' stands for byte C4, so the table must send the second character of the pair
    // and not the VT100 letter.
    GlyphTable mapped(GlyphSet::lineDrawing, "q\xC4x\xB3");  // a terminal with its own bytes
    EXPECT_EQ(mapped.glyph(code(cp437::lineHorizontal)).bytes, "\xC4");

    // The plain ASCII set ignores the map it is given, even though that map has lines.
    GlyphTable ascii(GlyphSet::ascii, vt100LineDrawing);
    EXPECT_EQ(ascii.glyph(code(cp437::lineHorizontal)).bytes, "-");
    EXPECT_EQ(ascii.glyph(code(cp437::lineVertical)).bytes, "|");
    EXPECT_EQ(ascii.glyph(code(cp437::arrowLeft)).bytes, "<");
    EXPECT_EQ(ascii.glyph(0x82).bytes, "e");
}

// Of a terminal's full VT100 set (as GNU screen and tmux have it) only the lines, the corners
// and the checkerboard are used: its arrows, blocks, bullets and lantern show wrongly there.
TEST(GlyphTable, OnlyLinesCornersAndTheCheckerboardComeFromTheLineDrawingSet) {
    // Unlike the shorter map above, this one does have pairs for arrows, blocks and the lantern,
    // so the plain characters expected below come from the table's choice and not from a gap in
    // the map.
    constexpr std::string_view fullSet =
        "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
    struct Case {
        char code;
        const char* bytes;
        bool lineDrawing;
    };
    // Double lines and the darker shade have no VT100 letter of their own and borrow the nearest
    // one: '\xCD' becomes "q" and '\xB2' becomes "a".
    const Case cases[] = {
        {cp437::lineHorizontal, "q", true},
        {cp437::lineVertical, "x", true},
        {'\xDA', "l", true},  // ┌
        {'\xD9', "j", true},  // ┘
        {'\xC5', "n", true},  // ┼
        {'\xCD', "q", true},  // ═
        {cp437::shadeMedium, "a", true},
        {'\xB2', "a", true},  // ▓
        {cp437::arrowRight, ">", false},
        {cp437::arrowLeft, "<", false},
        {cp437::arrowUp, "^", false},
        {cp437::arrowDown, "v", false},
        {'\x1E', "^", false},  // ▲
        {'\x1F', "v", false},  // ▼
        {cp437::shadeLight, ":", false},
        {cp437::blackSquare, "#", false},
        {'\xDB', "#", false},  // █
        {cp437::middleDot, ".", false},
        {cp437::bulletOperator, ".", false},
        {'\x9C', "L", false},  // £
        {'\xF8', "o", false},  // °
    };
    GlyphTable table(GlyphSet::lineDrawing, fullSet);
    for (const Case& c : cases) {
        const Glyph& glyph = table.glyph(code(c.code));
        EXPECT_EQ(glyph.bytes, c.bytes) << int(code(c.code));
        EXPECT_EQ(glyph.lineDrawing, c.lineDrawing) << int(code(c.code));
    }
}

}  // namespace
}  // namespace sx
