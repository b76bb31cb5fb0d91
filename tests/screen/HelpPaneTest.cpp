#include "screen/HelpPane.h"

#include <gtest/gtest.h>

#include "questions/QuestionTable.h"
#include "support/ScreenRows.h"
#include "support/ScreenText.h"

namespace sx {
namespace {

using test::rowText;
using test::screenDump;

// A pane row as on the screen: column 1 blank, the marks in columns 2-5, the bar in column 6
// and the text from column 7, padded with blanks to 80 columns.
std::string paneRow(const std::string& marks, const std::string& text) {
    std::string row = " " + marks + "\xB3" + text;
    row.resize(Console::columns, ' ');
    return row;
}

class HelpPaneTest : public ::testing::Test {
protected:
    static HelpPage lines(QuestionId page) { return questionRow(page).help; }
    static std::string pageLine(QuestionId page, int line) {
        HelpPage all = lines(page);
        return line <= static_cast<int>(all.size())
                   ? withNames(all[static_cast<std::size_t>(line - 1)])
                   : "";
    }
    void show(QuestionId page) { pane.showHelp(lines(page)); }

    Console console;
    HelpPane pane{console};
};

TEST_F(HelpPaneTest, ShowHelpDrawsTheFirstSevenLinesWithMarksAndColours) {
    show(QuestionId::fileName);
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

struct ScrollCase {
    QuestionId page;
    int downs;
    int ups;
    int firstLine;
    const char* upMark;    // row 17, columns 2-5
    const char* moreMark;  // row 18
    const char* downMark;  // row 19
};

constexpr const char* none = "    ";
constexpr const char* up = " \x18  ";
constexpr const char* down = " \x19  ";

const ScrollCase scrollCases[] = {
    {QuestionId::fileName, 0, 0, 1, none, "more", down},
    {QuestionId::fileName, 1, 0, 2, up, "more", down},
    {QuestionId::fileName, 3, 0, 4, up, "more", none},    // middle to bottom drops the down arrow
    {QuestionId::fileName, 1, 1, 1, none, "more", down},  // middle to top drops the up arrow
    {QuestionId::popupPos, 1, 0, 2, up, "more", down},
    {QuestionId::popupPos, 9, 0, 10, up, "more", down},  // the whole picture, lines 10-16
    {QuestionId::popupPos, 10, 0, 11, up, "more", down},
    {QuestionId::popupPos, 11, 0, 12, up, "more", none},
    {QuestionId::lockTimeout, 0, 0, 1, none, none, none},  // 6 lines
    {QuestionId::multiplex, 0, 0, 1, none, none, none},    // 7 lines
    {QuestionId::warnBeep, 0, 0, 1, none, none, none},     // 5 lines: rows 20-21 only the bar
};

TEST_F(HelpPaneTest, ScrollingShowsTheLinesFromFirstLineAndTheMatchingMarks) {
    for (const ScrollCase& c : scrollCases) {
        show(c.page);
        for (int i = 0; i < c.downs; ++i) {
            pane.scrollDown();
        }
        for (int i = 0; i < c.ups; ++i) {
            pane.scrollUp();
        }
        SCOPED_TRACE("page " + std::to_string(static_cast<int>(c.page)) + ", " +
                     std::to_string(c.downs) + " down, " + std::to_string(c.ups) + " up" +
                     screenDump(console));
        ASSERT_EQ(pane.firstLine(), c.firstLine);
        const std::string marks[7] = {none, none, c.upMark, c.moreMark, c.downMark, none, none};
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(rowText(console, 15 + r),
                      paneRow(marks[r], pageLine(c.page, c.firstLine + r)))
                << "row " << 15 + r;
        }
    }
}

// firstLine stays within 1 .. max(1, lines - 6); at either end a scroll fails and the screen
// stays exactly as it was.
TEST_F(HelpPaneTest, ScrollingStopsAtBothEndsOfEveryPage) {
    // Pages 1-13 hold 10, 6, 15, 8, 5, 8, 10, 10, 9, 7, 10, 18 and 9 lines.
    const int lastFirstLines[questionCount] = {4, 1, 9, 2, 1, 2, 4, 4, 3, 1, 4, 12, 3};
    for (int number = 1; number <= questionCount; ++number) {
        auto page = static_cast<QuestionId>(number);
        int lastFirstLine = lastFirstLines[number - 1];
        show(page);
        std::string top = screenDump(console);
        EXPECT_FALSE(pane.scrollUp()) << "page " << number;
        EXPECT_EQ(screenDump(console), top);
        for (int expected = 2; expected <= lastFirstLine; ++expected) {
            ASSERT_TRUE(pane.scrollDown()) << "page " << number;
            EXPECT_EQ(pane.firstLine(), expected);
        }
        std::string bottom = screenDump(console);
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
    std::string coloursBefore = test::foregroundRow(console, 17) + test::foregroundRow(console, 19);
    ASSERT_TRUE(pane.scrollUp());
    ASSERT_TRUE(pane.scrollDown());
    EXPECT_EQ(screenDump(console), before);
    EXPECT_EQ(test::foregroundRow(console, 17) + test::foregroundRow(console, 19), coloursBefore);
}

TEST_F(HelpPaneTest, ShowHelpStartsAgainFromTheFirstLine) {
    show(QuestionId::popupPos);
    pane.scrollDown();
    pane.scrollDown();
    show(QuestionId::popupPos);
    EXPECT_EQ(pane.firstLine(), 1);
    EXPECT_EQ(pane.currentPage().data(), lines(QuestionId::popupPos).data());
    EXPECT_EQ(rowText(console, 15), paneRow(none, pageLine(QuestionId::popupPos, 1)));
}

TEST_F(HelpPaneTest, ClearBlanksRowsFifteenToTwentyTwoOnly) {
    const std::string filled(Console::columns, 'X');
    for (int row = 14; row <= 23; ++row) {
        console.moveTo(row, 1);
        console.print(filled);
    }
    show(QuestionId::fileName);
    pane.clearHelpPane();
    EXPECT_EQ(rowText(console, 14), filled);
    for (int row = 15; row <= 22; ++row) {
        EXPECT_EQ(rowText(console, row), std::string(Console::columns, ' ')) << "row " << row;
    }
    EXPECT_EQ(rowText(console, 23), filled);
}

}  // namespace
}  // namespace sx
