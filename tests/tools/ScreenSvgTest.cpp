/*
 * Prints a few coloured cells on a console and checks, by exact substrings, the size, backgrounds,
 * text runs and ending of the SVG made from it.
 */
#include <gtest/gtest.h>

#include "tools/ScreenSvg.h"

namespace sx {
namespace {

TEST(ScreenSvg, DrawsEachCellAtItsPlaceInItsColours) {
    Console console;
    console.moveTo(2, 2);
    console.setColour(14, 4);
    console.print("<&>");
    console.setColour(13, 4);
    console.print("\x10");
    console.setColour(7, 0);
    console.print("  x");
    std::string svg = screenSvg(console);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(
        svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"475\"", 0), 0U);
    // Cells are 10 by 19, so row 2, column 2 starts at (10, 19). Four cells share background 4, so
    // one rectangle covers them although the foreground changes after three.
    EXPECT_NE(svg.find("<rect x=\"10\" y=\"19\" width=\"40\" height=\"19\" fill=\"#aa0000\"/>\n"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<style>text{white-space:pre}</style>\n"), std::string::npos)
        << "browsers keep blanks only with white-space";
    EXPECT_NE(svg.find("<text x=\"10 20 30\" y=\"34\" textLength=\"30\" "
                       "lengthAdjust=\"spacingAndGlyphs\" fill=\"#ffff55\">&lt;&amp;&gt;</text>\n"),
              std::string::npos);
    EXPECT_NE(svg.find("<text x=\"40\" y=\"34\" textLength=\"10\" "
                       "lengthAdjust=\"spacingAndGlyphs\" fill=\"#ff55ff\">\xe2\x96\xba</text>\n"),
              std::string::npos);
    // The blanks fill columns 6 and 7, putting x in column 8: (8 - 1) * 10 = 70.
    EXPECT_NE(svg.find("<text x=\"70\" y=\"34\" textLength=\"10\" "
                       "lengthAdjust=\"spacingAndGlyphs\" fill=\"#aaaaaa\">x</text>\n"),
              std::string::npos)
        << "blank ends are left out";
    EXPECT_EQ(svg.find("<rect x=\"0\" y=\"0\""), std::string::npos) << "black needs no rectangle";
    EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

}  // namespace
}  // namespace sx
