/*
 * Checks the fixed parts of the screen around the questions: the frame, the error line and the
 * summary panel. Each test draws on a console of its own and reads back the cells, with their
 * colours where these matter. The summary tests take their labels from the question table, so a
 * changed label there shows up here.
 */
#include <gtest/gtest.h>

#include "platform/Console.h"
#include "questions/QuestionTable.h"
#include "screen/ErrorLine.h"
#include "screen/Frame.h"
#include "screen/SummaryPanel.h"
#include "support/ScreenRows.h"
#include "support/ScreenText.h"

namespace sx {
namespace {

using test::rowText;

// The banner's 31 characters: 24.5 blanks on the left round to the even column.
TEST(Frame, DrawsTitleRuleTextsBannerAndSeparator) {
    Console console;
    drawFrame(console);
    // A line between colons gives the colours of the text row above it, one letter a column. The
    // banner's colour covers columns 26 to 56, which leaves 25 columns before it and 24 after.
    EXPECT_TRUE(test::showsRows(
        console, 1,
        {"|◄────SXSetup <11apr91>───────────────────Configuration Utility for Sentinex────►|",
         ":tttttssssssssssssssssstttttttttttttttttttssssssssssssssssssssssssssssssssssttttt:",
         "|                          Keyboard Locker Configuration                         |",
         ":.........................BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB........................:",
         "|                                                                                |",
         ":................................................................................:"}));
    EXPECT_TRUE(test::showsRows(
        console, 14,
        {"|────────────────────────────────────────────────────────────────────────────────|",
         ":ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss:"}));
}

TEST(ErrorLine, ShowsFromColumnThreeAndWipesThroughColumnEighty) {
    Console console;
    // Columns 1 and 2 lie outside the error line, so this text must outlast both showError and
    // clearError.
    console.moveTo(23, 1);
    console.print("xx");
    // 77 characters from column 3 end at column 79, the last one the message fills here.
    std::string message(77, 'm');
    showError(console, message);
    EXPECT_EQ(rowText(console, 23), "xx" + message + " ");
    EXPECT_EQ(console.cell(23, 79), (Cell{'m', 12, 0}));
    clearError(console);
    EXPECT_EQ(rowText(console, 23), "xx" + std::string(78, ' '));
    // The wipe goes one column further than the message did, and leaves black on black behind.
    EXPECT_EQ(console.cell(23, 80), (Cell{' ', 0, 0}));
    // Clearing also moves the cursor, to the start of the row below.
    EXPECT_EQ(console.cursor(), (Position{24, 1}));
}

TEST(SummaryPanel, LabelsHaveTheirDotLeaders) {
    // Here 10 characters, 29 dots and a blank make 40. The password's label has 17 characters and
    // 8 dots, 25 in all, with no blank at the end.
    EXPECT_EQ(summaryLabel(questionRow(QuestionId::fileName).summary),
              "  Patching" + std::string(29, '\xFA') + " ");
    EXPECT_EQ(summaryLabel(questionRow(QuestionId::password).summary),
              "  Unlock Password" + std::string(8, '\xFA'));
    EXPECT_EQ(summaryLabel(questionRow(QuestionId::popupPos).summary),
              "    Row:Col For Pop up Window" + std::string(10, '\xFA') + " ");
    // The question numbers start at 1, so the last one equals questionCount.
    for (int number = 1; number <= questionCount; ++number) {
        auto id = static_cast<QuestionId>(number);
        EXPECT_EQ(summaryLabel(questionRow(id).summary).size(),
                  id == QuestionId::password ? 25U : 40U);
    }
}

TEST(SummaryPanel, FillsColumnOneThenWrapsToColumnTwo) {
    Console console;
    SummaryPanel panel(console);
    // The value ends at column 39, so 27 characters start at column 13 and cover the label's dots
    // from there on.
    panel.addSummaryLine(summaryLabel(questionRow(QuestionId::fileName).summary),
                         std::string(27, 'n'));
    panel.addSummaryLine(summaryLabel(questionRow(QuestionId::password).summary),
                         std::string(14, '\xFE'));
    // With the two lines above, these six fill rows 4 to 11, the eight rows of the first column;
    // the next line starts again at row 4 on the right.
    for (int i = 0; i < 6; ++i) {
        panel.addSummaryLine(summaryLabel(questionRow(QuestionId::lockTimeout).summary), "05:00");
    }
    // This label is longer than the 12 columns a value of 27 leaves free, so "System Clock" loses
    // its end under the c's.
    panel.addSummaryLine(summaryLabel(questionRow(QuestionId::clock).summary),
                         std::string(27, 'c'));
    panel.addSummaryLine(summaryLabel(questionRow(QuestionId::hotkey).summary), "");

    EXPECT_TRUE(test::showsRows(
        console, 4,
        {"|  Patching··nnnnnnnnnnnnnnnnnnnnnnnnnnn   System Cloccccccccccccccccccccccccccc |",
         ":pppppppppppphhhhhhhhhhhhhhhhhhhhhhhhhhhppppppppppppphhhhhhhhhhhhhhhhhhhhhhhhhhhp:",
         "|  Unlock Password········■■■■■■■■■■■■■■   HotKey Attention Sequence············ |",
         ":ppppppppppppppppppppppppphhhhhhhhhhhhhh.pppppppppppppppppppppppppppppppppppppppp:",
         "                                                                                 ^",
         "|  Keyboard Timeout Value··········05:00                                         |",
         "|  Keyboard Timeout Value··········05:00                                         |",
         "|  Keyboard Timeout Value··········05:00                                         |",
         "|  Keyboard Timeout Value··········05:00                                         |",
         "|  Keyboard Timeout Value··········05:00                                         |",
         ":pppppppppppppppppppppppppppppppppphhhhhp........................................:",
         "|  Keyboard Timeout Value··········05:00                                         |"}));
}

}  // namespace
}  // namespace sx
