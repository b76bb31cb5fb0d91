#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "run/RunDriver.h"
#include "support/FaultyFiles.h"
#include "support/ScreenRows.h"
#include "support/ScreenText.h"
#include "support/TestRun.h"

namespace sx {
namespace {

using test::Bytes;
using test::TestRun;

TEST(CommandTail, SetsTheModes) {
    struct Case {
        const char* tail;
        bool all;
        bool master;
    };
    const Case cases[] = {
        {"", false, false},          {"-all", true, false},       {"-ALL", true, false},
        {"  -All", true, false},     {"-al", false, false},       {"x-allx", true, false},
        {"x-allow", true, false},    {"-masterkey", false, true}, {"-MasterKey -all", true, true},
        {"-masterke", false, false},
    };
    for (const auto& c : cases) {
        Modes modes = modesFromCommandTail(c.tail);
        EXPECT_EQ(modes.all, c.all) << c.tail;
        EXPECT_EQ(modes.master, c.master) << c.tail;
    }
}

TEST(FileQuestion, ShowsPromptDefaultAndField) {
    TestRun t;
    // Abandoning at once freezes the screen with the first prompt and its answer on it; no sample
    // file is needed for that.
    t.keys.type("!\r");
    EXPECT_EQ(t.run(), 1);
    EXPECT_TRUE(test::showsRows(
        t.console, 12,
        {"|  Copy of Sentinex to patch?  (Sentinex.com)                                    |",
         ":pppppppppppppppppppppppppppppppddddddddddddp....................................:",
         "|         ►!                                                                     |",
         ":.........pii....................................................................:"}));
}

TEST(FileQuestion, AbandonLeavesMessageOnRowTwentyThree) {
    TestRun t;
    t.writeSample();
    t.keys.type("!xyz\r");
    EXPECT_EQ(t.run(), 1);
    EXPECT_EQ(t.row(23),
              "SXSetup aborted!  Sentinex program file unchanged." + std::string(30, ' '));
    EXPECT_EQ(t.console.cell(23, 1), (Cell{'S', 12, 0}));
    // The index counts from 0, so this is column 11, right behind the arrow in column 10.
    EXPECT_EQ(t.row(13).substr(10, 4), "!xyz");
    for (int row = 15; row <= 22; ++row) {
        EXPECT_EQ(t.row(row), std::string(80, ' ')) << row;
    }
}

// The cause depends on the directory: with "nodir" absent the path is reported as not found,
// otherwise the file.
TEST(FileQuestion, MissingFileEndsWithFatalReportAndCreatesNothing) {
    struct Case {
        const char* typed;
        const char* cause;
    };
    const Case cases[] = {
        {"nosuch.com", "File not found while testing nosuch.com"},
        {"nodir/nosuch.com", "Path not found while testing nodir/nosuch.com"},
    };
    for (const auto& c : cases) {
        TestRun t;
        // The extra x answers "Hit any key". That no key is pending afterwards shows that the
        // report waited for it.
        t.keys.type(std::string(c.typed) + "\r").type("x");
        EXPECT_EQ(t.run(), 255);
        std::string report = c.cause;
        EXPECT_EQ(t.row(22), report + std::string(80 - report.size(), ' '))
            << test::screenDump(t.console);
        EXPECT_EQ(t.row(23), std::string(80, ' '));
        EXPECT_EQ(t.row(24).substr(0, 31), "Hit any key to return to system");
        EXPECT_EQ(t.row(13).substr(10, std::string(c.typed).size()), c.typed);
        EXPECT_EQ(t.row(4), std::string(80, ' '));
        EXPECT_EQ(t.keys.pending(), 0U);
        EXPECT_FALSE(std::filesystem::exists(t.dir / c.typed));
        EXPECT_TRUE(std::filesystem::is_empty(t.dir));
    }
}

TEST(FileQuestion, EnterTakesTheDefaultAndListsIt) {
    TestRun t;
    t.writeSample();
    // The first Enter accepts the default name; the bang then abandons at the next question, which
    // leaves the summary on display.
    t.keys.type("\r!\r");
    EXPECT_EQ(t.run(), 1);
    EXPECT_EQ(t.row(4),
              "  Patching" + std::string(17, '\xFA') + "Sentinex.com " + std::string(40, ' '));
    // The label takes 10 columns and the dots 17, so the name begins in column 28 and its 12
    // characters end in column 39.
    EXPECT_EQ(t.console.cell(4, 28), (Cell{'S', 11, 0}));
    EXPECT_EQ(t.row(12), std::string(80, ' '));
}

// The summary has 27 columns for the name. The first name fits exactly; the second has 28
// characters, so it is shown as three dots and its last 24.
TEST(FileQuestion, LongNamesShowTheirEnd) {
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"LOCKER/SUB/DIR/SENTINEX.COM", "LOCKER/SUB/DIR/SENTINEX.COM"},
        {"TOOLS/SECURITY/SENTINEX.COM.", "...S/SECURITY/SENTINEX.COM."},
    };
    for (const auto& c : cases) {
        TestRun t;
        std::filesystem::create_directories(t.dir / std::filesystem::path(c.name).parent_path());
        t.writeSample({}, c.name);
        t.keys.type(c.name + "\r!\r");
        EXPECT_EQ(t.run(), 1);
        ASSERT_EQ(c.shown.size(), 27U);
        EXPECT_EQ(t.row(4).substr(12, 28), c.shown + " ") << c.name;
    }
}

TEST(Reading, VersionMismatchReportsBothDates) {
    TestRun t;
    // Overwrites the seven bytes of the file's version date, from offset 81. The result differs
    // from the utility's own date only in its capitals, so the comparison must be case-sensitive.
    Bytes before = t.writeSample([](Bytes& b) { std::copy_n("11APR91", 7, b.begin() + 81); });
    t.keys.type("\r");
    EXPECT_EQ(t.run(), 2);
    EXPECT_TRUE(test::showsRows(
        t.console, 15,
        {"|                                                                                |",
         "|Error:  Version dates don't match!  Version dates detected are:                 |",
         ":eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeehhhhhhhhhhhhhhhhh:",
         "|                                                                                |",
         "|     Sentinex Patch Utility: <11apr91>                                          |",
         ":eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeehhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:",
         "|          Sentinex COM File: <11APR91>                                          |",
         ":eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeehhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh:",
         "|                                                                                |",
         "|                                                                                |", " ^",
         "|                                                                                |",
         "|                                                                                |",
         "|                                                                                |"}));
    EXPECT_EQ(t.fileBytes(), before);
}

// 89 bytes is just one below the minimum, and 1 byte checks the singular wording. The file must
// come through untouched.
TEST(Reading, ShortFileIsRefusedBeforeAnyQuestion) {
    const std::pair<std::size_t, const char*> cases[] = {
        {89, "     It holds 89 bytes; a Sentinex program file holds at least 90."},
        {1, "     It holds 1 byte; a Sentinex program file holds at least 90."},
    };
    for (const auto& [size, told] : cases) {
        TestRun t;
        // The capture gives the structured binding a name of its own, because lambdas could not
        // capture such bindings directly before C++20.
        Bytes before = t.writeSample([size = size](Bytes& b) { b.resize(size); });
        t.keys.type("\r");
        EXPECT_EQ(t.run(), 2);
        std::string report = "Error:  File too short to be a Sentinex program file:";
        EXPECT_EQ(t.row(16), report + std::string(80 - report.size(), ' '));
        EXPECT_EQ(t.row(18).substr(0, 17), "     Sentinex.com");
        EXPECT_EQ(t.row(19).substr(0, std::string(told).size()), told);
        EXPECT_EQ(t.console.cell(16, 1), (Cell{'E', 12, 0}));
        EXPECT_EQ(t.fileBytes(), before);
    }
}

// The 60-character name does not fit on the row beside the cause and the outcome, so its front
// gives way to dots while the 25 characters about the restored file stay readable.
TEST(FatalReport, LongPlaceKeepsItsEnd) {
    TestRun t;
    std::string name(60, 'n');
    t.writeSample({}, name);
    test::FaultyFileSystem faulty(t.files);
    faulty.faults.failingSyncs = 1;
    t.fileSystem = &faulty;
    // Answers the file name, the lock time-out and the new password twice, which leads to the
    // write; the x dismisses the report.
    t.keys.type(name + "\r10:00\rabcd\rabcd\rx");
    EXPECT_EQ(t.run(), 255);
    std::string row = t.row(22);
    EXPECT_EQ(row.substr(0, 20), "Device I/O error ...");
    EXPECT_EQ(row.substr(80 - 25), ", file restored unchanged");
}

// Another program puts a file in the place of the one being written, between the check and
// the write: the settings went to the file it replaced, and the report says so.
TEST(FatalReport, AFileReplacedWhileItWasWrittenIsReported) {
    TestRun t;
    t.writeSample();
    test::FaultyFileSystem faulty(t.files);
    // Runs just before the write. The temporary stream is closed at the end of its statement, so
    // the content is complete before the rename puts that file under the target's name.
    faulty.mishaps.beforeWrite = [&] {
        std::ofstream(t.dir / "theirs.com") << "theirs";
        std::filesystem::rename(t.dir / "theirs.com", t.dir / "Sentinex.com");
    };
    t.fileSystem = &faulty;
    t.keys.type("\r10:00\rabcd\rabcd\rx");
    EXPECT_EQ(t.run(), 255);
    EXPECT_EQ(t.row(22),
              "File replaced by another program ... the settings went to the replaced file     ");
    // The name now leads to the other program's file, which must not have received any of the
    // settings.
    EXPECT_EQ(t.fileBytes(), Bytes({'t', 'h', 'e', 'i', 'r', 's'}));
}

}  // namespace
}  // namespace sx
