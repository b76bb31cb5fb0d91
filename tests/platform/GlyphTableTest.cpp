#include "platform/GlyphTable.h"

#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "platform/Utf8.h"

namespace sx {
namespace {

constexpr std::string_view vt100LineDrawing = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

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
    EXPECT_EQ(table.glyph(0).bytes, " ");
}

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
        EXPECT_EQ(cp437Of(unicodeOf(static_cast<std::uint8_t>(c))), c) << c;
    }
}

// Outside a UTF-8 locale every glyph is a single printable byte, so columns stay in place.
TEST(GlyphTable, FallbacksTakeOneColumn) {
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
    EXPECT_TRUE(table.glyph(code(cp437::lineHorizontal)).lineDrawing);
    EXPECT_EQ(table.glyph(code(cp437::shadeMedium)).bytes, "a");
    EXPECT_EQ(table.glyph(code(cp437::arrowRight)).bytes, ">");  // not in this map
    EXPECT_FALSE(table.glyph(code(cp437::arrowRight)).lineDrawing);
    EXPECT_EQ(table.glyph(code('q')).bytes, "q");
    EXPECT_FALSE(table.glyph(code('q')).lineDrawing);

    GlyphTable mapped(GlyphSet::lineDrawing, "q\xC4x\xB3");  // a terminal with its own bytes
    EXPECT_EQ(mapped.glyph(code(cp437::lineHorizontal)).bytes, "\xC4");

    GlyphTable ascii(GlyphSet::ascii, vt100LineDrawing);
    EXPECT_EQ(ascii.glyph(code(cp437::lineHorizontal)).bytes, "-");
    EXPECT_EQ(ascii.glyph(code(cp437::lineVertical)).bytes, "|");
    EXPECT_EQ(ascii.glyph(code(cp437::arrowLeft)).bytes, "<");
    EXPECT_EQ(ascii.glyph(0x82).bytes, "e");
}

}  // namespace
}  // namespace sx
