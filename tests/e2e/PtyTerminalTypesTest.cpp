/*
 * Checks what the set-up program draws and which keys it accepts under different terminal types,
 * locales and colour settings. RunOptions picks TERM, the locale and extra environment entries,
 * and the run's output is interpreted by a virtual terminal that the tests question cell by cell.
 * Drawing tests compare with a screen made in memory at the matching colour depth and then probe a
 * few cells directly. Key tests type raw byte sequences and read the field on row 13, where the
 * position of the glyph after the text tells how many characters were accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PtyTest.h"

namespace sx::test {
namespace {

class OutsideUtf8 : public PtyTest, public ::testing::WithParamInterface<const char*> {};

// The line-drawing set for lines, corners and the checkerboard, ASCII stand-ins otherwise,
// also where the terminal's set has arrows and blocks that it shows wrongly.
TEST_P(OutsideUtf8, EveryGlyphTakesOneColumnAndOneByte) {
    writeSample();
    RunOptions options;
    options.lang = "C";
    options.term = GetParam();
    auto run = start(options);
    ASSERT_TRUE(waitForField(*run, 11)) << run->screen().dump();
    VirtualTerminal& s = run->screen();
    // The arrow becomes a plain v, while the frame line is still a real line, drawn from the
    // terminal's own set.
    EXPECT_EQ(s.text(19, 1, 6), "  v  │") << s.dump();
    run->type("\r");
    ASSERT_TRUE(waitForField(*run, 65)) << run->screen().dump();
    // The row fills all 80 columns: 1 + 4 + 17 + 19 + 34 + 4 + 1. The arrowheads at both ends
    // become < and >, so the width stays the same.
    EXPECT_EQ(s.text(1), "<" + repeat("─", 4) + "SXSetup <11apr91>" + repeat("─", 19) +
                             "Configuration Utility for Sentinex" + repeat("─", 4) + ">");
    EXPECT_EQ(s.text(13, 64, 65), ">▒");
    EXPECT_EQ(s.text(4, 1, 12), "  Patching..");
    EXPECT_EQ(s.text(4, 27, 40), ".Sentinex.com ");
    // The screen reports box characters although no byte sent has the high bit set, so they came
    // through the 7-bit line-drawing set and not as UTF-8. The cast matters because char may be
    // signed.
    EXPECT_TRUE(std::none_of(run->output().begin(), run->output().end(),
                             [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
}

INSTANTIATE_TEST_SUITE_P(TerminalTypes, OutsideUtf8,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen"),
                         [](const auto& instance) {
                             std::string name = instance.param;
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, so xterm-256color becomes xterm_256color.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(PtyTest, EightColoursShowBrightForegroundsAsBold) {
    writeSample();
    RunOptions options;
    options.term = "xterm";
    auto run = start(options);
    ASSERT_TRUE(waitForField(*run, 11));
    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, ""), Console::rows, ColourDepth::eight));
    // With eight colours a bright foreground has no number of its own, so it is the base colour
    // with bold added.
    EXPECT_EQ(s.fg(1, 1), ansi::blue);
    EXPECT_TRUE(s.bold(1, 1));
    // The search counts from 0 and screen columns from 1, hence the added 1.
    int bannerStart = static_cast<int>(s.text(2).find_first_not_of(' ')) + 1;
    EXPECT_EQ(s.bg(2, bannerStart), ansi::red);
    EXPECT_EQ(s.fg(2, bannerStart), ansi::yellow);
    EXPECT_TRUE(s.bold(2, bannerStart));
    EXPECT_EQ(s.bg(3, 1), ansi::black);
}

TEST_F(PtyTest, WithoutColourTheBannerAndTheDefaultValueStillStandOut) {
    writeSample();
    RunOptions options;
    options.term = "vt220";
    auto run = start(options);
    ASSERT_TRUE(waitForField(*run, 11));
    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, ""), Console::rows, ColourDepth::none));
    int bannerStart = static_cast<int>(s.text(2).find_first_not_of(' ')) + 1;
    EXPECT_TRUE(s.reverse(2, bannerStart));
    // Neither the space left of the banner nor the title row is reversed, so the banner is what
    // stands out.
    EXPECT_FALSE(s.reverse(2, 1));
    EXPECT_FALSE(s.reverse(1, 1));
    EXPECT_TRUE(s.bold(12, 32)) << "the default value";
    EXPECT_FALSE(s.bold(12, 3));
    // A value of -1 means the terminal's own colour, with no colour set by the program.
    EXPECT_EQ(s.fg(1, 1), -1);
    EXPECT_EQ(s.bg(1, 1), -1);
}

// NO_COLOR set and not empty: drawn as on a terminal without colour; empty: in colour.
TEST_F(PtyTest, NoColourDrawsWithoutColourUnlessEmpty) {
    writeSample();
    RunOptions options;
    options.env = {"NO_COLOR=1"};
    auto run = start(options);
    ASSERT_TRUE(waitForField(*run, 11));
    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, ""), Console::rows, ColourDepth::none));
    int bannerStart = static_cast<int>(s.text(2).find_first_not_of(' ')) + 1;
    EXPECT_TRUE(s.reverse(2, bannerStart));
    EXPECT_TRUE(s.bold(12, 32)) << "the default value";
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            // Looks at each of the 2000 cells. ASSERT stops at the first coloured one, where
            // EXPECT could print thousands of failures.
            ASSERT_EQ(s.fg(row, column), -1) << row << ":" << column;
            ASSERT_EQ(s.bg(row, column), -1) << row << ":" << column;
        }
    }

    // Reuses the same options, so the second run differs from the first in this variable alone.
    options.env = {"NO_COLOR="};
    auto coloured = start(options);
    ASSERT_TRUE(waitForField(*coloured, 11));
    EXPECT_NE(coloured->screen().fg(1, 1), -1);
}

struct UnusableTerminal {
    const char* name;
    const char* term;
    const char* says;
};

// Names the case in test output.
void PrintTo(const UnusableTerminal& c, std::ostream* out) {
    *out << c.name;
}

class UnusableTerminalType : public PtyTest,
                             public ::testing::WithParamInterface<UnusableTerminal> {};

// No sample is written, so the directory starts empty and anything the run created would show. The
// message is searched for in the raw output, not on a drawn screen.
TEST_P(UnusableTerminalType, IsRefusedBeforeAnyFileIsTouched) {
    RunOptions options;
    options.term = GetParam().term;
    auto run = start(options);
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 255);
    EXPECT_NE(run->output().find(GetParam().says), std::string::npos) << run->output();
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

INSTANTIATE_TEST_SUITE_P(
    TerminalTypes, UnusableTerminalType,
    ::testing::Values(
        UnusableTerminal{"Unknown", "no-such-terminal",
                         "sxsetup: the terminal type 'no-such-terminal' is not known"},
        UnusableTerminal{"NoCursorAddressing", "dumb",
                         "sxsetup: the terminal cannot place the cursor"},
        UnusableTerminal{"NotSet", "",
                         "sxsetup: TERM is not set, so the terminal's type is not known"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Function keys, other arrows, Alt keys, mouse reports and paste marks never reach a field
// as characters; control characters other than the signal keys do, and pasted text is
// typed key by key.
TEST_F(PtyTest, KeyFormsReachTheFieldOnlyAsTheKeysTheyAre) {
    writeSample();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    // Six characters remain: a, b, c, the control byte 0x13, 0xA8 for the invalid byte 0xff, and
    // 0x82, which is é in code page 437, for its two UTF-8 bytes. That puts the glyph at 11 + 6 =
    // 17.
    run->type("a\x1bx\x1b[<0;5;5M\x1b[200~bc\x1b[201~\x1b[D\x1bOP\x1b[15~\x13\xff\xc3\xa9");
    ASSERT_TRUE(waitForField(*run, 17)) << run->screen().dump();
    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "abc\x13\xA8\x82")));
    EXPECT_EQ(s.bells(), 0);

    run->type("\x1b");  // Esc alone, after the escape delay
    ASSERT_TRUE(run->waitUntil([&] { return fieldWaits(*run, 11); })) << s.dump();
    // The emptied field must also be wiped on the screen, so the columns that held the old text
    // are checked for blanks.
    EXPECT_EQ(s.text(13, 11, 18), "▒       ");

    run->type("\x1bOM");  // keypad Enter takes the default name
    ASSERT_TRUE(waitForField(*run, 65)) << s.dump();
    run->type("\x1b[200~0712345\x1b[201~");  // five fit, two are refused
    // The glyph reaches 65 + 5 = 70 with the fifth digit, before the two refused ones have
    // sounded, so the bells belong in the wait too.
    ASSERT_TRUE(run->waitUntil([&] { return fieldWaits(*run, 70) && s.bells() == 2; }))
        << s.dump() << s.bells();
    EXPECT_EQ(s.text(13, 65, 70), "07123▒");
    run->type("\x1b");
    ASSERT_TRUE(run->waitUntil([&] { return fieldWaits(*run, 65); })) << s.dump();
    run->type("!\r");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
}

TEST_F(PtyTest, TerminalRepliesTypedAmongKeysNeverReachTheField) {
    writeSample();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    // Three replies stand between the letters, two ended by ESC and a backslash and one by BEL.
    // Just a, b, c and d may arrive, which puts the glyph at 11 + 4 = 15.
    run->type("a\x1b]11;rgb:0000/0000/0000\x1b\\b\x1bP1$r0m\x1b\\c\x1b]10;?\ad");
    ASSERT_TRUE(waitForField(*run, 15)) << run->screen().dump();
    EXPECT_EQ(run->screen().text(13, 11, 15), "abcd▒");
    run->type("\x03");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
}

TEST_F(PtyTest, ATypedFileNameIsOpenedByTheBytesTyped) {
    writeSample("café.com");
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("café.com\r");
    // The next question appears once the file is open. Opening it under the field's one-byte code
    // for é would look for a different name.
    ASSERT_TRUE(waitForField(*run, 65)) << run->screen().dump();
    // The name takes eight columns although it has nine bytes, since é is two bytes in UTF-8.
    EXPECT_EQ(run->screen().text(4, 32, 40), "café.com ");
    run->type("!\r");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
}

}  // namespace
}  // namespace sx::test
