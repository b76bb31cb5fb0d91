/*
 * Checks the help text of the questions as the user reads it, after the product and utility names
 * have replaced their placeholder bytes. The tests go from shape to content: line counts, then
 * width and leftover placeholders, then lines quoted word for word, and last the replacement
 * itself with made-up names. Pages and lines are numbered from 1 in the tables and messages, so
 * each lookup subtracts one before it indexes a page.
 */
#include <gtest/gtest.h>

#include "questions/QuestionTable.h"
#include "support/ScreenText.h"

namespace sx {
namespace {

// A page's lines as the pane shows them, the names in place.
std::vector<std::string> lines(QuestionId id) {
    std::vector<std::string> named;
    // With only the line given, withNames puts in its default names; the last test passes names of
    // its own.
    for (std::string_view line : questionRow(id).help) {
        named.push_back(withNames(line));
    }
    return named;
}

// The page number is the enumerator's own value: page 1 is QuestionId::fileName and page 12 is
// QuestionId::popupPos. Reordering the enum therefore shifts the tables below against the pages
// they describe.
QuestionId pageId(int number) {
    return static_cast<QuestionId>(number);
}

TEST(HelpPages, PagesHaveTheirLineCounts) {
    // One count per page, in page order. A count too many does not compile, while a missing one
    // becomes 0 and fails against a page that has lines.
    const int lineCounts[questionCount] = {10, 6, 15, 8, 5, 8, 10, 10, 9, 7, 10, 18, 9};
    for (int number = 1; number <= questionCount; ++number) {
        EXPECT_EQ(lines(pageId(number)).size(),
                  static_cast<std::size_t>(lineCounts[number - 1]))
            << "page " << number;
    }
}

// Every line fits between column 7 and column 78, holds the real names and is never empty: a
// blank line is a single blank.
TEST(HelpPages, LinesFitThePaneAndHoldNoPlaceholders) {
    for (int number = 1; number <= questionCount; ++number) {
        const std::vector<std::string> page = lines(pageId(number));
        for (std::size_t i = 0; i < page.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(number) + " line " + std::to_string(i + 1) +
                         ": " + test::toUtf8(page[i]));
            // Columns 7 to 78 are 78 - 7 + 1 = 72 places. The text holds one byte per column, so
            // size() measures the width; the UTF-8 form serves only the failure message.
            EXPECT_LE(page[i].size(), 72u);
            EXPECT_FALSE(page[i].empty());
            // 0xFD is the utility's placeholder and 0xFE the product's. One left in the text means
            // that a name was not filled in.
            EXPECT_EQ(page[i].find('\xFE'), std::string::npos);
            EXPECT_EQ(page[i].find('\xFD'), std::string::npos);
            // Only the single blank that makes up a blank line may end in a blank.
            EXPECT_TRUE(page[i] == " " || page[i].back() != ' ');
        }
    }
}

// Both numbers count from 1. The text has the default names filled in and its frame characters as
// single bytes, exactly as withNames returns them.
struct QuotedLine {
    int page;
    int line;
    const char* text;
};

// clang-format off
const QuotedLine quotedLines[] = {
    {1, 1, "     Specify the filename of the Sentinex.com program file you wish to"},
    {1, 6, " "},
    {1, 7, "  NOTE:  You can abort SXSetup by entering a '!' at any prompt."},
    {1, 8, "         Sentinex will not be updated if you abort."},
    {1, 9, " "},
    {1, 10, "     SXSetup -all        : Asks more detailed configuration questions."},
    {2, 1, "     Specify the amount of time you wish to elapse before Sentinex"},
    {3, 1, "  1st: You must enter the OLD password in order to enter a NEW password."},
    {3, 6, " "},
    {4, 1, "     You can have an optional 'timeout warning' tone sound before"},
    {5, 1, "     Since you opted to enable the timeout warning above, now specify"},
    {6, 1, "     You can have an optional 'pop up' window appear when a key is"},
    {7, 1, "     You can have an optional tone sound when a key is pressed *after*"},
    {8, 1, "     Sentinex provides a number of 'HotKey' functions to you (three at"},
    {9, 1, "     While typing in the password to unlock the keyboard, you have x"},
    {10, 1, "     Sentinex makes use of the multiplex interrupt x'2F'.  Sentinex"},
    {11, 1, "     In addition to the multiplex interrupt above, Sentinex also needs"},
    {12, 1, "     You can specify where on the screen the pop up window appears by"},
    {12, 9, " "},
    {12, 10, "      The check mark (\xFB) indicates        123456789:123456789 1234"},
    {12, 11, "the corner whose ROW:COL you would      1 \xFB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
             "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8"},
    {12, 12, "specify at this query.  The orginal     2 \xB3 Keyboard is Locked \xB3\xB0\xB0"},
    {12, 13, "default is row 5, column 11.  You       3 \xB3 \xF9 Enter Password \xF9 \xB3\xB0\xB0"},
    {12, 14, "cannot exceed row 21 even if your       4 \xD4\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
             "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBE\xB0\xB0"},
    {12, 15, "video card has the capability.  This    5   \xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0"
             "\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0"},
    {13, 1, "     Specify the automatic screen blanking timer here.  If the keyboard"},
};
// clang-format on

TEST(HelpPages, QuotedLinesStandAsGiven) {
    for (const QuotedLine& quoted : quotedLines) {
        const std::vector<std::string> page = lines(pageId(quoted.page));
        // This has to be an ASSERT: the next statement indexes the page with line - 1, which a
        // page that is too short does not have.
        ASSERT_LE(static_cast<std::size_t>(quoted.line), page.size()) << "page " << quoted.page;
        // Both sides are converted so that a mismatch in the frame characters prints readably.
        EXPECT_EQ(test::toUtf8(page[static_cast<std::size_t>(quoted.line - 1)]),
                  test::toUtf8(quoted.text))
            << "page " << quoted.page << " line " << quoted.line;
    }
}

TEST(HelpPages, PopupPositionPageSendsTheUserDownToThePicture) {
    const std::string line7 = lines(QuestionId::popupPos)[6];
    EXPECT_NE(line7.find("down arrow"), std::string::npos) << line7;
    EXPECT_NE(line7.find("several times"), std::string::npos) << line7;
}

// Each name replaces every occurrence of its placeholder; the product name goes in first, so a
// utility placeholder inside it is replaced too.
TEST(HelpPages, PlaceholdersTakeTheGivenNames) {
    struct Case {
        const char* product;
        const char* utility;
        const char* multiplexLine1;
        const char* fileNameLine7;
    };
    // In the second case the product name itself holds 0xFD: the line first becomes "X\xFDY makes
    // use...", and the utility step then turns that into "XuY". With the steps swapped, the 0xFD
    // would stay in the result. The multiplex line names the product twice, so it also shows that
    // replacement goes on after the first hit.
    const Case cases[] = {
        {"Ab", "Cd", "     Ab makes use of the multiplex interrupt x'2F'.  Ab",
         "  NOTE:  You can abort Cd by entering a '!' at any prompt."},
        {"X\xFDY", "u", "     XuY makes use of the multiplex interrupt x'2F'.  XuY",
         "  NOTE:  You can abort u by entering a '!' at any prompt."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withNames(questionRow(QuestionId::multiplex).help[0], c.product, c.utility),
                  c.multiplexLine1);
        EXPECT_EQ(withNames(questionRow(QuestionId::fileName).help[6], c.product, c.utility),
                  c.fileNameLine7);
    }
}

}  // namespace
}  // namespace sx
