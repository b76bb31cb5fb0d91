/*
 * Checks the help pane, which shows seven lines of a question's help in rows 15 to 21 and scrolls
 * them one line at a time. The pages come from the question table, so these tests depend on its
 * wording and on how many lines each page has. Each test shows a page, scrolls it, and then
 * compares the screen with expected rows or with a dump taken earlier. The pane's firstLine,
 * counted from 1, ties the two together: it says which line of the page stands in row 15.
 */
#include "screen/HelpPane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "questions/QuestionTable.h"
#include "support/ScreenRows.h"
#include "support/ScreenText.h"

namespace sx {
namespace {

using test::rowText;
using test::screenDump;

// Gives each test a new console and a new pane on it, so no scrolling carries over from one test
// to another.
class HelpPaneTest : public ::testing::Test {
protected:
    // Hands out the table's own lines for a question; one of the tests relies on getting the same
    // storage at each call.
    static HelpPage lines(QuestionId page) { return questionRow(page).help; }
    void show(QuestionId page) { pane.showHelp(lines(page)); }

    Console console;
    // Must stay below the console, since members are built in the order they are declared and the
    // pane is built on it.
    HelpPane pane{console};
};

TEST_F(HelpPaneTest, ShowHelpDrawsTheFirstSevenLinesWithMarksAndColours) {
    show(QuestionId::fileName);
    // At the top of a longer page there is "more" and a down arrow but no up arrow. The colour
    // lines show that "more" and the bar share one colour, while the arrow has another and the
    // rest of the row a third.
    EXPECT_TRUE(test::showsRows(
        console, 15,
        {"|     │     Specify the filename of the Sentinex.com program file you wish to    |",
         ":hhhhhshhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:",
         "|     │update.  Include the drive and directory as well if the file is not in    |",
         ":hhhhhshhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:",
         "|     │the current directory.  Pressing Enter alone at any prompt takes the      |",
         ":hhhhhshhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:",
         "| more│default value shown in parentheses; the defaults are generally safe.      |",
         ":hssssshhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:",
         "|  ↓  │There is no default for the password.                                     |",
         ":hhihhshhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:",
         "    ^",
         "|     │                                                                          |",
         ":hhhhhshhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:",
         "|     │  NOTE:  You can abort SXSetup by entering a '!' at any prompt.           |",
         ":hhhhhshhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:"}));
}

// Rows 15-21 after `downs` scrolls down, then `ups` up: the marks in columns 2-5 (an up arrow
// in row 17, "more" in row 18, a down arrow in row 19, each where there is more to see), the
// bar in column 6 and the page's lines from `firstLine` on.
struct ScrollCase {
    QuestionId page;
    // The scrolls run in this order, downs before ups, and none of the cases tries to pass an end
    // of its page.
    int downs;
    int ups;
    // Counted from 1, so it equals 1 + downs - ups: one down and one up give 1 again, and 9 downs
    // give 10.
    int firstLine;
    // One entry for each row of the pane; a page that is too short still needs its blank rows
    // here, with the bar.
    std::array<std::string_view, 7> rows;
};

const ScrollCase scrollCases[] = {
    {QuestionId::fileName,
     0,
     0,
     1,
     {"|     │     Specify the filename of the Sentinex.com program file you wish to    |",
      "|     │update.  Include the drive and directory as well if the file is not in    |",
      "|     │the current directory.  Pressing Enter alone at any prompt takes the      |",
      "| more│default value shown in parentheses; the defaults are generally safe.      |",
      "|  ↓  │There is no default for the password.                                     |",
      "|     │                                                                          |",
      "|     │  NOTE:  You can abort SXSetup by entering a '!' at any prompt.           |"}},
    {QuestionId::fileName,
     1,
     0,
     2,
     {"|     │update.  Include the drive and directory as well if the file is not in    |",
      "|     │the current directory.  Pressing Enter alone at any prompt takes the      |",
      "|  ↑  │default value shown in parentheses; the defaults are generally safe.      |",
      "| more│There is no default for the password.                                     |",
      "|  ↓  │                                                                          |",
      "|     │  NOTE:  You can abort SXSetup by entering a '!' at any prompt.           |",
      "|     │         Sentinex will not be updated if you abort.                       |"}},
    // middle to bottom drops the down arrow
    {QuestionId::fileName,
     3,
     0,
     4,
     {"|     │default value shown in parentheses; the defaults are generally safe.      |",
      "|     │There is no default for the password.                                     |",
      "|  ↑  │                                                                          |",
      "| more│  NOTE:  You can abort SXSetup by entering a '!' at any prompt.           |",
      "|     │         Sentinex will not be updated if you abort.                       |",
      "|     │                                                                          |",
      "|     │     SXSetup -all        : Asks more detailed configuration questions.    |"}},
    // middle to top drops the up arrow
    {QuestionId::fileName,
     1,
     1,
     1,
     {"|     │     Specify the filename of the Sentinex.com program file you wish to    |",
      "|     │update.  Include the drive and directory as well if the file is not in    |",
      "|     │the current directory.  Pressing Enter alone at any prompt takes the      |",
      "| more│default value shown in parentheses; the defaults are generally safe.      |",
      "|  ↓  │There is no default for the password.                                     |",
      "|     │                                                                          |",
      "|     │  NOTE:  You can abort SXSetup by entering a '!' at any prompt.           |"}},
    {QuestionId::popupPos,
     1,
     0,
     2,
     {"|     │giving the ROW:COL of its top left corner.  The window is 5 lines deep    |",
      "|     │and 24 columns wide, including its drop shadow, so the row must be in     |",
      "|  ↑  │the range 1 to 21 and the column in the range 1 to 57.                    |",
      "| more│     Enter the position in the form 'RR:CC' with leading zeroes, for      |",
      "|  ↓  │example '06:02' for row 6, column 2 (not '6:2').                          |",
      "|     │     Press the down arrow key several times to see a picture of the       |",
      "|     │pop up window at its default position below.                              |"}},
    // the whole picture
    {QuestionId::popupPos,
     9,
     0,
     10,
     {"|     │      The check mark (√) indicates        123456789:123456789 1234        |",
      "|     │the corner whose ROW:COL you would      1 √════════════════════╕          |",
      "|  ↑  │specify at this query.  The orginal     2 │ Keyboard is Locked │░░        |",
      "| more│default is row 5, column 11.  You       3 │ ∙ Enter Password ∙ │░░        |",
      "|  ↓  │cannot exceed row 21 even if your       4 ╘════════════════════╛░░        |",
      "|     │video card has the capability.  This    5   ░░░░░░░░░░░░░░░░░░░░░░        |",
      "|     │is because many programs reset the screen to 25 lines when they start,    |"}},
    {QuestionId::popupPos,
     10,
     0,
     11,
     {"|     │the corner whose ROW:COL you would      1 √════════════════════╕          |",
      "|     │specify at this query.  The orginal     2 │ Keyboard is Locked │░░        |",
      "|  ↑  │default is row 5, column 11.  You       3 │ ∙ Enter Password ∙ │░░        |",
      "| more│cannot exceed row 21 even if your       4 ╘════════════════════╛░░        |",
      "|  ↓  │video card has the capability.  This    5   ░░░░░░░░░░░░░░░░░░░░░░        |",
      "|     │is because many programs reset the screen to 25 lines when they start,    |",
      "|     │and a window placed below row 21 would then run off the screen.           |"}},
    {QuestionId::popupPos,
     11,
     0,
     12,
     {"|     │specify at this query.  The orginal     2 │ Keyboard is Locked │░░        |",
      "|     │default is row 5, column 11.  You       3 │ ∙ Enter Password ∙ │░░        |",
      "|  ↑  │cannot exceed row 21 even if your       4 ╘════════════════════╛░░        |",
      "| more│video card has the capability.  This    5   ░░░░░░░░░░░░░░░░░░░░░░        |",
      "|     │is because many programs reset the screen to 25 lines when they start,    |",
      "|     │and a window placed below row 21 would then run off the screen.           |",
      "|     │     Press Enter alone to keep the position shown in parentheses.         |"}},
    // 6 lines
    {QuestionId::lockTimeout,
     0,
     0,
     1,
     {"|     │     Specify the amount of time you wish to elapse before Sentinex        |",
      "|     │seizes the keyboard.  Once this much time has passed without a key        |",
      "|     │being pressed, the keyboard is locked.  Enter the time as MM:SS           |",
      "|     │(minutes and seconds) with leading zeroes, e.g. '09:05', not '9:5'.       |",
      "|     │     The minimum value is '00:06' (six seconds), and the maximum          |",
      "|     │value is '59:59' (59 minutes and 59 seconds).                             |",
      "|     │                                                                          |"}},
    // 7 lines
    {QuestionId::multiplex,
     0,
     0,
     1,
     {"|     │     Sentinex makes use of the multiplex interrupt x'2F'.  Sentinex       |",
      "|     │needs a multiplex number of its own on this interrupt, by which it        |",
      "|     │identifies itself.  Programs like Sentinex may use the numbers x'C0'      |",
      "|     │through x'FF'.  The default number is x'CC'; change it only if other      |",
      "|     │software on your system already uses x'CC'.                               |",
      "|     │     Specify the number in hexadecimal, as two digits from 'C0' to        |",
      "|     │'FF', for example 'CC'.                                                   |"}},
    // 5 lines: rows 20-21 only the bar
    {QuestionId::warnBeep,
     0,
     0,
     1,
     {"|     │     Since you opted to enable the timeout warning above, now specify     |",
      "|     │the length of the warning tone.  The length is given in units of          |",
      "|     │1/18th of a second, from 1 to 16.  The default value of 4 gives a         |",
      "|     │tone of about a quarter of a second, which is usually enough to get       |",
      "|     │your attention.                                                           |",
      "|     │                                                                          |",
      "|     │                                                                          |"}},
};

TEST_F(HelpPaneTest, ScrollingShowsTheLinesFromFirstLineAndTheMatchingMarks) {
    for (const ScrollCase& c : scrollCases) {
        show(c.page);
        // The results of the scrolls are not looked at here, since a scroll that failed would show
        // in firstLine below.
        for (int i = 0; i < c.downs; ++i) {
            pane.scrollDown();
        }
        for (int i = 0; i < c.ups; ++i) {
            pane.scrollUp();
        }
        SCOPED_TRACE("page " + std::to_string(static_cast<int>(c.page)) + ", " +
                     std::to_string(c.downs) + " down, " + std::to_string(c.ups) + " up");
        // Stops the test at a wrong position, as the rows compared next would then differ for that
        // reason alone.
        ASSERT_EQ(pane.firstLine(), c.firstLine);
        // These rows carry no colour lines, so just the characters are given for each case.
        EXPECT_TRUE(test::showsRows(console, 15, c.rows));
    }
}

// Seven lines show at a time, so firstLine stays within 1 .. max(1, the page's lines - 6); at
// either end a scroll fails and the screen stays exactly as it was.
TEST_F(HelpPaneTest, ScrollingStopsAtBothEndsOfEveryPage) {
    for (int number = 1; number <= questionCount; ++number) {
        auto page = static_cast<QuestionId>(number);
        // The size is made an int before 6 is taken off: a page of five lines gives -1, which max
        // lifts to 1, where an unsigned size would wrap round to a huge number. A page of ten
        // lines gives 4.
        int lastFirstLine = std::max(1, static_cast<int>(lines(page).size()) - 6);
        show(page);
        // Taken before the scroll that must fail, so that a picture redrawn wrongly is caught even
        // when the result is right.
        std::string top = screenDump(console);
        EXPECT_FALSE(pane.scrollUp()) << "page " << number;
        EXPECT_EQ(screenDump(console), top);
        // Ten lines give a last position of 4 and so three scrolls, to 2, 3 and 4. For a page of
        // seven lines or fewer the loop does not run, and the page must refuse to scroll either
        // way from where it is.
        for (int expected = 2; expected <= lastFirstLine; ++expected) {
            // A refused scroll ends the test here, since the later positions could not be reached.
            ASSERT_TRUE(pane.scrollDown()) << "page " << number;
            EXPECT_EQ(pane.firstLine(), expected);
        }
        std::string bottom = screenDump(console);
        // Past the last position the scroll must report false, keep its place and leave the screen
        // alone; the three checks cover one each.
        EXPECT_FALSE(pane.scrollDown()) << "page " << number;
        EXPECT_EQ(pane.firstLine(), lastFirstLine);
        EXPECT_EQ(screenDump(console), bottom);
    }
}

TEST_F(HelpPaneTest, UpThenDownGivesBackTheSamePicture) {
    show(QuestionId::popupPos);
    for (int i = 0; i < 5; ++i) {
        pane.scrollDown();
    }
    std::string before = screenDump(console);
    // Rows 17 and 19 hold the up and down arrows, so their colours are compared as well as the
    // dump.
    std::string coloursBefore = test::foregroundRow(console, 17) + test::foregroundRow(console, 19);
    // Both scrolls have to succeed: if both were refused, the picture would stay the same and the
    // comparison below would pass without testing anything.
    ASSERT_TRUE(pane.scrollUp());
    ASSERT_TRUE(pane.scrollDown());
    EXPECT_EQ(screenDump(console), before);
    EXPECT_EQ(test::foregroundRow(console, 17) + test::foregroundRow(console, 19), coloursBefore);
}

TEST_F(HelpPaneTest, ShowHelpStartsAgainFromTheFirstLine) {
    show(QuestionId::popupPos);
    pane.scrollDown();
    pane.scrollDown();
    // The same page is shown again on purpose: the pane must start over even when the page has not
    // changed.
    show(QuestionId::popupPos);
    EXPECT_EQ(pane.firstLine(), 1);
    // Compares addresses, not wording: the pane must refer to the very lines the table holds, and
    // a copy with equal text would fail.
    EXPECT_EQ(pane.currentPage().data(), lines(QuestionId::popupPos).data());
    // One row is enough here, as the page's first line in row 15 shows that the text was redrawn
    // too.
    EXPECT_TRUE(test::showsRows(
        console, 15,
        {"|     │     You can specify where on the screen the pop up window appears by     |"}));
}

TEST_F(HelpPaneTest, ClearBlanksRowsFifteenToTwentyTwoOnly) {
    const std::string filled(Console::columns, 'X');
    // Fills one row more than the pane on either side, so that a wipe reaching too far up or down
    // leaves a gap in row 14 or 23.
    for (int row = 14; row <= 23; ++row) {
        console.moveTo(row, 1);
        console.print(filled);
    }
    // The help is drawn over the X's first, so the wipe has to remove text, marks and bar as well
    // as what was there before.
    show(QuestionId::fileName);
    pane.clearHelpPane();
    EXPECT_EQ(rowText(console, 14), filled);
    // Row 22 is part of the wipe although help lines end at row 21, so the X's there must go too.
    for (int row = 15; row <= 22; ++row) {
        EXPECT_EQ(rowText(console, row), std::string(Console::columns, ' ')) << "row " << row;
    }
    EXPECT_EQ(rowText(console, 23), filled);
}

}  // namespace
}  // namespace sx
