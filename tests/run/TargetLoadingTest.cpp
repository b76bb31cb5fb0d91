/*
 * Loads the settings of a sample file held in memory and checks that the waiting line has replaced
 * the help text.
 */
#include "run/TargetLoading.h"

#include <gtest/gtest.h>

#include "questions/QuestionTable.h"
#include "settingsfile/SampleFile.h"
#include "support/MemoryTargetFile.h"
#include "support/ScreenRows.h"

namespace sx {
namespace {

TEST(LoadTargetSettings, ShowsThePleaseWaitLine) {
    Console console;
    HelpPane pane(console);
    // Without this page on the screen, the two blank rows expected below would prove nothing.
    pane.showHelp(questionRow(QuestionId::fileName).help);
    test::MemoryTargetFile file(sampleFileBytes());
    SettingsBlock s;
    FileStatus status;
    EXPECT_EQ(loadTargetSettings(console, pane, file, "Sentinex.com", false, s, status),
              ReadResult::ok);
    // The rows count from 15, so the message is in row 17; the line of letters under it gives the
    // colours of that row.
    EXPECT_TRUE(test::showsRows(
        console, 15,
        {"|                                                                                |",
         "|                                                                                |",
         "|      Reading Sentinex program file, please wait.                               |",
         ":hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:"}));
}

}  // namespace
}  // namespace sx
