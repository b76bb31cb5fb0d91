/*
 * Reads the settings from a sample file held in memory and checks the waiting line left on the
 * screen.
 */
#include "run/SettingsReading.h"

#include <gtest/gtest.h>

#include "questions/QuestionTable.h"
#include "settingsfile/SampleFile.h"
#include "support/MemoryTargetFile.h"
#include "support/ScreenText.h"

namespace sx {
namespace {

TEST(ReadSettings, ShowsThePleaseWaitLine) {
    Console console;
    HelpPane pane(console);
    // Fills the pane first, so that the blank row 15 below proves the help was wiped.
    pane.showHelp(questionRow(QuestionId::fileName).help);
    test::MemoryTargetFile file(sampleFileBytes());
    SettingsBlock s;
    FileStatus status;
    EXPECT_EQ(readSettings(console, pane, file, "Sentinex.com", false, s, status), ReadResult::ok);
    std::string line = "      Reading Sentinex program file, please wait.";
    EXPECT_EQ(test::rowText(console, 17), line + std::string(80 - line.size(), ' '));
    // Six blanks come before the text, so its R stands in column 7.
    EXPECT_EQ(console.cell(17, 7), (Cell{'R', 11, 0}));
    EXPECT_EQ(test::rowText(console, 15), std::string(80, ' '));
}

}  // namespace
}  // namespace sx
