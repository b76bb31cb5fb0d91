#include "platform/terminal/ColourMap.h"

#include <gtest/gtest.h>

namespace sx {
namespace {

TEST(ColourMap, BlueAndRedSwapPlaces) {
    // PC: 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown; ANSI: 1 red, 3 yellow, 4 blue, 6
    // cyan.
    const int ansiOf[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(ansiColour(pc), ansiOf[pc]) << pc;
    }
}

TEST(ColourMap, DepthFollowsTheTerminalsColourCount) {
    EXPECT_EQ(colourDepthFor(256), ColourDepth::sixteen);
    EXPECT_EQ(colourDepthFor(16), ColourDepth::sixteen);
    EXPECT_EQ(colourDepthFor(8), ColourDepth::eight);
    EXPECT_EQ(colourDepthFor(0), ColourDepth::none);
    EXPECT_EQ(colourDepthFor(-1), ColourDepth::none);
}

TEST(ColourMap, PensPerDepth) {
    struct Case {
        int fg, bg;
        ColourDepth depth;
        TerminalPen pen;
    };
    const Case cases[] = {
        {9, 0, ColourDepth::sixteen, {12, 0, false, false}},   // title rule: light blue
        {14, 4, ColourDepth::sixteen, {11, 1, false, false}},  // banner: yellow on red
        {9, 0, ColourDepth::eight, {4, 0, true, false}},       // bright as bold
        {1, 0, ColourDepth::eight, {4, 0, false, false}},
        {14, 4, ColourDepth::eight, {3, 1, true, false}},
        {14, 4, ColourDepth::none, {-1, -1, false, true}},  // banner stands out reversed
        {12, 0, ColourDepth::none, {-1, -1, true, false}},  // error line stands out bold
        {11, 0, ColourDepth::none, {-1, -1, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(penFor(c.fg, c.bg, c.depth), c.pen) << c.fg << " on " << c.bg;
    }
}

}  // namespace
}  // namespace sx
