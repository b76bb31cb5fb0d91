/*
 * Compares the bytes a TerminalRenderer produces with the Console grid they came from, by playing
 * them into a terminal emulator. A test edits the console, takes a frame and feeds it to the
 * emulator. Later frames carry only what differs from what was sent before, so each must reach the
 * emulator once and in order, or the two drift apart. When the terminal's size changes, both the
 * renderer and the emulator have to be told before the next frame.
 */
#include "platform/terminal/TerminalRenderer.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <random>

#include "VirtualTerminal.h"
#include "platform/Cp437.h"
#include "platform/Utf8.h"

namespace sx {
namespace {

using test::VirtualTerminal;

// A row as the terminal should show it; the no-break space shows as a plain blank.
std::string expectedRow(const Console& console, int row) {
    std::string out;
    for (int column = 1; column <= Console::columns; ++column) {
        std::uint8_t code = console.cell(row, column).code;
        appendUtf8(out, code == 0xFF ? U' ' : unicodeOf(code));
    }
    return out;
}

// A blank draws no glyph, so its foreground and boldness can't be seen. The colour check uses this
// to skip them.
bool isBlank(const Cell& cell) {
    return cell.code == ' ' || cell.code == 0 || cell.code == 0xFF;
}

// Draws a screen with the program's glyphs, colours and a field with its cursor glyph.
void drawSampleScreen(Console& console) {
    console.setColour(9, 0);
    // One arrow, 78 lines and one arrow fill the 80 columns of row 1. The title printed next
    // overwrites columns 6 onwards, so line glyphs stay visible in columns 2 to 5.
    console.print(std::string(1, cp437::arrowLeft) + std::string(78, cp437::lineHorizontal) +
                  std::string(1, cp437::arrowRight));
    console.moveTo(1, 6);
    console.setColour(10, 0);
    console.print("SXSetup <11apr91>");
    console.moveTo(2, 26);
    console.setColour(14, 4);
    console.print(" Banner text ");
    console.moveTo(13, 10);
    console.setColour(14, 0);
    console.print(std::string(1, cp437::arrowRight));
    console.setColour(15, 0);
    console.print(std::string("caf\x82") + cp437::shadeMedium);
    console.moveTo(15, 6);
    console.setColour(10, 0);
    console.print(std::string(1, cp437::lineVertical));
    console.moveTo(23, 3);
    // The lowest text on the screen: 16 characters in columns 3 to 18 of row 23. The tests that
    // look for the cursor in row 24 depend on that row.
    console.setColour(12, 0);
    console.print("An error message");
    // The arrow is in column 10, the word in 11 to 14 and the shade glyph in 15, so the cursor
    // rests just past the glyph. The typing test steps back from here.
    console.moveTo(13, 16);
}

// The renderer's output for one terminal type, read back through a terminal emulator.
class RendererOnTerminal : public ::testing::TestWithParam<const char*> {
protected:
    RendererOnTerminal()
        : caps_(TerminalCapabilities::load(GetParam(), STDOUT_FILENO)),
          renderer_(caps_, GlyphSet::unicode) {}

    void show() { screen_.feed(renderer_.frame(console_)); }

    void expectScreenShowsConsole() {
        // Expected colours go through penFor at this terminal type's depth, so a type with few or
        // no colours is held only to what it can show.
        ColourDepth depth = colourDepthFor(caps_.colours);
        for (int row = 1; row <= Console::rows; ++row) {
            // A fatal assertion leaves this helper at the first wrong row, so the screen is dumped
            // once. It does not end the calling test, which carries on after the call.
            ASSERT_EQ(screen_.text(row), expectedRow(console_, row))
                << "row " << row << " on " << GetParam() << "\n"
                << screen_.dump();
            for (int column = 1; column <= Console::columns; ++column) {
                expectCellColours(
                    row, column,
                    penFor(console_.cell(row, column).fg, console_.cell(row, column).bg, depth));
            }
        }
        EXPECT_EQ(screen_.cursorRow(), console_.cursor().row);
        // A row written to its end can leave the console's column past 80, but a terminal's cursor
        // can't leave the last column, so the larger value is compared as 80.
        EXPECT_EQ(screen_.cursorColumn(), std::min(console_.cursor().column, Console::columns));
    }

    // Background and reverse video show on blanks too and are compared for every cell. Foreground
    // and bold are compared only where there is a glyph, which leaves the renderer free to keep
    // its current pen across blanks.
    void expectCellColours(int row, int column, const TerminalPen& pen) {
        const Cell& cell = console_.cell(row, column);
        std::string where = "row " + std::to_string(row) + ", column " + std::to_string(column);
        EXPECT_EQ(screen_.bg(row, column), pen.bg) << where;
        EXPECT_EQ(screen_.reverse(row, column), pen.reverse) << where;
        if (!isBlank(cell)) {
            EXPECT_EQ(screen_.fg(row, column), pen.fg) << where;
            EXPECT_EQ(screen_.bold(row, column), pen.bold) << where;
        }
    }

    // Members are initialised in the order they are declared, so this must stay above renderer_,
    // whose constructor argument it is.
    TerminalCapabilities caps_;
    TerminalRenderer renderer_;
    Console console_;
    VirtualTerminal screen_{Console::rows, Console::columns};
};

TEST_P(RendererOnTerminal, FirstFrameShowsEveryCellWithItsColours) {
    drawSampleScreen(console_);
    show();
    expectScreenShowsConsole();
    // Nothing was drawn in this corner. A terminal with colours must still show palette colour 0
    // there, and one without keeps its default, -1.
    EXPECT_EQ(screen_.bg(25, 80), caps_.colours > 0 ? 0 : -1) << "blanks are painted black";
}

// Random edits, each frame checked: whatever the cursor moves and pen changes, the terminal
// ends up showing exactly the grid.
TEST_P(RendererOnTerminal, EveryLaterFrameKeepsTheTerminalEqualToTheGrid) {
    // The fixed seed repeats the same edits on each run, so a failure reported for one frame can
    // be reproduced.
    std::mt19937 random(437);
    // The space appears twice to make blanks more frequent, and 0xFF adds the blank that has a
    // code of its own.
    const std::string alphabet = std::string("ab Z9 ") + cp437::lineHorizontal +
                                 cp437::shadeMedium + cp437::arrowRight + "\x82\xFE\xFF";
    auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    for (int frame = 0; frame < 60; ++frame) {
        for (int edit = pick(1, 6); edit > 0; --edit) {
            console_.moveTo(pick(1, Console::rows), pick(1, Console::columns));
            console_.setColour(pick(0, 15), pick(0, 7));
            std::string text;
            // Every fifth frame allows texts of up to 90 characters, longer than a whole row, so
            // printing also runs into the right edge. The other frames make small edits of at most
            // 6 characters, where cursor moves matter more.
            for (int n = pick(1, frame % 5 == 0 ? 90 : 6); n > 0; --n) {
                text += alphabet[static_cast<std::size_t>(pick(0, int(alphabet.size()) - 1))];
            }
            console_.print(text, pick(0, 3) == 0);
        }
        show();
        expectScreenShowsConsole();
        // Later frames build on this one, so the test stops at the first difference instead of
        // repeating it in up to 60 frames.
        if (HasFatalFailure() || HasFailure()) {
            FAIL() << "after frame " << frame;
        }
    }
}

TEST_P(RendererOnTerminal, NothingChangedSendsNothing) {
    drawSampleScreen(console_);
    show();
    // The frame before has already brought the terminal up to date and the console is untouched,
    // so there is not even a cursor move to send.
    EXPECT_EQ(renderer_.frame(console_), "");
    // Cell (23, 3) holds the A of the error message in colours 12 on 0. It becomes X and then A
    // again before a frame is taken, and the cursor returns to (13, 16). An empty frame shows that
    // cells are compared with what was last sent, not marked as changed when written.
    console_.moveTo(23, 3);
    console_.print("X");
    console_.moveTo(23, 3);
    console_.setColour(12, 0);
    console_.print("A");
    console_.moveTo(13, 16);
    EXPECT_EQ(renderer_.frame(console_), "") << "a cell changed and changed back";
}

TEST_P(RendererOnTerminal, FirstFrameScrollsTheUsersScreenIntoTheScrollbackOnce) {
    // Three finished lines leave the cursor on an empty fourth one. All four move into the
    // scrollback, which is why the expected list ends with an empty string.
    screen_.feed("$ ls\r\nSentinex.com\r\n$ sxsetup\r\n");
    drawSampleScreen(console_);
    show();
    EXPECT_EQ(screen_.scrollback(),
              (std::vector<std::string>{"$ ls", "Sentinex.com", "$ sxsetup", ""}));
    expectScreenShowsConsole();
    // The size is the same as before, so the emulator needs no resize. The call makes the next
    // frame a repaint, and the count of 4 shows that the user's lines are not pushed out a second
    // time.
    renderer_.resize(Console::rows, Console::columns);
    show();
    EXPECT_EQ(screen_.scrolledLines(), 4) << "a repaint clears without scrolling";
}

TEST_P(RendererOnTerminal, FinalFrameLeavesTheCursorBelowTheLastRowWritten) {
    drawSampleScreen(console_);
    show();
    int scrolled = screen_.scrolledLines();
    // The console's cursor is moved far from the bottom to show that the final position comes from
    // the last row with content: 23, so the cursor goes to 24. Row 24 exists on this 25-row
    // screen, so nothing scrolls.
    console_.moveTo(5, 40);
    screen_.feed(renderer_.finalFrame(console_));
    EXPECT_EQ(screen_.cursorRow(), 24);
    EXPECT_EQ(screen_.cursorColumn(), 1);
    EXPECT_EQ(screen_.scrolledLines(), scrolled);
    EXPECT_EQ(screen_.text(23, 3, 18), "An error message");
    EXPECT_TRUE(screen_.defaultBackgroundFrom(24)) << "the shell's lines have no black tails";
}

// Where a crash leaves the cursor follows the rows drawn, down and up again.
TEST_P(RendererOnTerminal, MoveBelowContentFollowsTheLastRowDrawn) {
    drawSampleScreen(console_);
    show();
    int scrolled = screen_.scrolledLines();
    screen_.feed(renderer_.moveBelowContent());
    EXPECT_EQ(screen_.cursorRow(), 24);
    console_.moveTo(23, 3);
    // Sixteen blanks on black cover the whole message in row 23. The lowest content is then the
    // vertical line in row 15, and the expected cursor row drops from 24 to 16.
    console_.print(std::string(16, ' '));
    show();
    screen_.feed(renderer_.moveBelowContent());
    EXPECT_EQ(screen_.cursorRow(), 16);
    EXPECT_EQ(screen_.cursorColumn(), 1);
    // With 40 rows there is a row 26 to move to below the grid's row 25. On a 25-row terminal the
    // same move would have to scroll, and the scroll count must stay unchanged.
    renderer_.resize(40, 100);
    screen_.resize(40, 100);
    console_.moveTo(25, 1);
    console_.setColour(7, 1);
    console_.print(" ");
    show();
    screen_.feed(renderer_.moveBelowContent());
    EXPECT_EQ(screen_.cursorRow(), 26) << "a coloured blank counts";
    EXPECT_EQ(screen_.scrolledLines(), scrolled);
}

INSTANTIATE_TEST_SUITE_P(TerminalTypes, RendererOnTerminal,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "linux",
                                           "xterm", "vt220", "vt100"),
                         [](const auto& instance) {
                             // Test names may hold only letters, digits and underscores, so
                             // "xterm-256color" becomes "xterm_256color".
                             std::string name = instance.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// One fixed terminal type, for tests that count bytes or look at sizes, bells and messages instead
// of comparing terminal types.
class Renderer : public ::testing::Test {
protected:
    Renderer()
        : renderer_(TerminalCapabilities::load("xterm-256color", STDOUT_FILENO),
                    GlyphSet::unicode) {}
    void show() { screen_.feed(renderer_.frame(console_)); }

    TerminalRenderer renderer_;
    Console console_;
    VirtualTerminal screen_{Console::rows, Console::columns};
};

// A typed character moves onto the glyph, prints the character and the glyph again.
TEST_F(Renderer, TypingOneCharacterCostsFiveBytes) {
    drawSampleScreen(console_);
    show();
    for (char typed : std::string("xyz")) {
        // In the first round the cursor goes from 16 back to 15, the x replaces the glyph there,
        // the glyph lands in 16 and the cursor ends at 17. Each round shifts this by one column.
        console_.moveTo(13, console_.cursor().column - 1);
        console_.setColour(15, 0);
        console_.print(std::string(1, typed) + cp437::shadeMedium);
        std::string bytes = renderer_.frame(console_);
        // One byte moves left, one is the typed character and three are the shade glyph in UTF-8.
        // The colours already match the last ones in use there, so a pen change would show up as
        // extra bytes.
        EXPECT_EQ(bytes.size(), 5u) << typed;
        screen_.feed(bytes);
    }
    EXPECT_EQ(screen_.text(13, 10, 18),
              "►café"
              "xyz▒");
}

TEST_F(Renderer, BellRingsWithTheNextFrame) {
    show();
    // The bell waits for a frame to carry it. The third frame must not ring again, so the request
    // has to be dropped once sent.
    renderer_.ringBell();
    show();
    EXPECT_EQ(screen_.bells(), 1);
    show();
    EXPECT_EQ(screen_.bells(), 1);
}

TEST_F(Renderer, TooSmallTerminalShowsTheMessageWrappedToItsWidth) {
    renderer_.resize(10, 24);
    screen_.resize(10, 24);
    show();
    // The message breaks between words: "Please make this" takes 16 columns, and a space with
    // "terminal" would make 25, one more than the width. The size is given as columns by rows, the
    // reverse of the order resize takes.
    EXPECT_EQ(screen_.text(1), "Please make this        ");
    EXPECT_EQ(screen_.text(2), "terminal at least 80 x  ");
    EXPECT_EQ(screen_.text(3), "24 (it is 24 x 10).     ");
    EXPECT_EQ(screen_.text(4), std::string(24, ' '));
    renderer_.resize(2, 12);
    screen_.resize(2, 12);
    show();
    EXPECT_EQ(screen_.text(1), "Please make ");
    EXPECT_EQ(screen_.text(2), "this        ") << "cut where the terminal ends";
}

TEST_F(Renderer, TooSmallTerminalShowsTheMessageUntilItIsLargeEnough) {
    drawSampleScreen(console_);
    // At 70 columns the 59-character message fits on one row, so row 2 must be blank, and none of
    // the sample screen may show through.
    renderer_.resize(20, 70);
    screen_.resize(20, 70);
    show();
    EXPECT_EQ(screen_.text(1).substr(0, 50), "Please make this terminal at least 80 x 24 (it is ");
    EXPECT_EQ(screen_.text(2), std::string(70, ' '));
    EXPECT_EQ(renderer_.frame(console_), "") << "shown once per size";

    // The smallest size accepted. The message must give way to the grid, of which only 24 of the
    // 25 rows fit, so the comparison stops at row 24.
    renderer_.resize(24, 80);
    screen_.resize(24, 80);
    show();
    for (int row = 1; row <= 24; ++row) {
        EXPECT_EQ(screen_.text(row), expectedRow(console_, row)) << row;
    }
}

TEST_F(Renderer, FinalFrameOnAFullTerminalScrollsOnceForThePrompt) {
    renderer_.resize(24, 80);
    screen_.resize(24, 80);
    console_.moveTo(24, 1);
    console_.print("Hit any key to return to system");
    show();
    // Read after the first frame, which may itself scroll, so that only the final frame's
    // scrolling is counted.
    int scrolled = screen_.scrolledLines();
    screen_.feed(renderer_.finalFrame(console_));
    // The text fills the terminal's last row, so there is no line below it for the prompt. One
    // scroll moves the text from row 24 to 23 and frees row 24.
    EXPECT_EQ(screen_.scrolledLines(), scrolled + 1);
    EXPECT_EQ(screen_.text(23, 1, 31), "Hit any key to return to system");
    EXPECT_EQ(screen_.cursorRow(), 24);
    EXPECT_EQ(screen_.cursorColumn(), 1);
}

TEST_F(Renderer, LargerTerminalShowsTheGridAtTheTopLeft) {
    renderer_.resize(40, 120);
    screen_.resize(40, 120);
    drawSampleScreen(console_);
    show();
    EXPECT_EQ(screen_.text(1, 1, 80), expectedRow(console_, 1));
    // Column 81 and row 26 are the first positions beyond the 80 by 25 grid, and cell (25, 80) is
    // its last one.
    EXPECT_EQ(screen_.bg(1, 81), -1) << "outside the grid the terminal keeps its own colours";
    EXPECT_EQ(screen_.bg(25, 80), 0);
    EXPECT_EQ(screen_.bg(26, 1), -1);
}

// Outside a UTF-8 locale the glyphs come from the line-drawing set, one column each.
TEST(RendererLineDrawing, GlyphsKeepTheirColumns) {
    for (const char* term : {"xterm-256color", "linux", "vt100"}) {
        TerminalRenderer renderer(TerminalCapabilities::load(term, STDOUT_FILENO),
                                  GlyphSet::lineDrawing);
        Console console;
        drawSampleScreen(console);
        VirtualTerminal screen(Console::rows, Console::columns);
        screen.feed(renderer.frame(console));
        EXPECT_EQ(screen.text(1, 2, 12), "────SXSetup") << term;
        // The accented letter is not in the line-drawing set and falls back to a plain e. It still
        // takes one column, so the shade glyph stays in column 15.
        EXPECT_EQ(screen.text(13, 11, 15), "cafe▒") << term;
        EXPECT_EQ(screen.text(15, 6, 6), "│") << term;
        EXPECT_EQ(screen.text(23, 3, 18), "An error message") << term;
    }
}

}  // namespace
}  // namespace sx
