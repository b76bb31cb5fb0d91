// A second program at the same file while the dialogue has it open: one that honours locks is
// kept out; one that does not, or that deletes or replaces the file, is not undone.
#include <filesystem>
#include <fstream>

#include "PtyTest.h"

namespace sx::test {
namespace {

namespace fs = std::filesystem;

class SecondWriter : public PtyTest {
protected:
    // A run of the dialogue waiting at the lock time-out question.
    std::unique_ptr<PtyRun> startAtTheLockQuestion() {
        writeSample();
        auto run = start();
        EXPECT_TRUE(waitForField(*run, 11));
        run->type("\r");
        EXPECT_TRUE(waitForField(*run, 65));
        return run;
    }
    // Keeps the lock time-out and answers the password dialogue, which writes the file.
    static void finish(PtyRun& run) {
        run.type("\r");
        ASSERT_TRUE(run.waitUntil([&] { return rowStartsWith(run, 13, "  NEW Keyboard"); }));
        run.type("abcd\r");
        ASSERT_TRUE(run.waitUntil([&] { return rowStartsWith(run, 13, "     And now re-type"); }));
        run.type("abcd\r");
    }
    // The run ends with the fatal report `report` on row 22 after a key.
    static void expectFatalReport(PtyRun& run, const std::string& report) {
        ASSERT_TRUE(run.waitUntil([&] { return rowStartsWith(run, 24, "Hit any key"); }))
            << run.screen().dump();
        EXPECT_TRUE(rowStartsWith(run, 22, report)) << run.screen().dump();
        run.type(" ");
        std::optional<RunEnding> ending = run.waitForEnd();
        ASSERT_TRUE(ending);
        EXPECT_EQ(ending->exitCode(), 255);
        EXPECT_TRUE(sameModes(ending->before, ending->after));
    }
};

TEST_F(SecondWriter, ThatHonoursLocksIsRefusedWhileTheDialogueHasTheFileOpen) {
    auto first = startAtTheLockQuestion();
    std::vector<char> before = fileBytes();

    auto second = start();
    ASSERT_TRUE(waitForField(*second, 11));
    second->type("\r");
    expectFatalReport(*second, "File in use by another program while opening Sentinex.com");

    RunOptions conf;
    conf.program = SXCONF_PATH;
    conf.args = {"set", "Sentinex.com", "lock=10:00"};
    auto set = start(conf);
    std::optional<RunEnding> refused = set->waitForEnd();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->exitCode(), 2);
    EXPECT_TRUE(rowStartsWith(*set, 1,
                              "sxconf: Sentinex.com: File in use by another program while opening"))
        << set->screen().dump();
    EXPECT_EQ(fileBytes(), before);

    finish(*first);
    std::optional<RunEnding> ending = first->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 2);
    EXPECT_NE(fileBytes(), before);
}

TEST_F(SecondWriter, ThatIgnoresLocksIsNotUndone) {
    auto run = startAtTheLockQuestion();
    std::vector<char> theirs = fileBytes();
    theirs[69] = '6';  // another program's lock time-out, 0600 seconds
    std::ofstream(dir_ / "Sentinex.com", std::ios::binary | std::ios::in | std::ios::out)
        .write(theirs.data(), static_cast<std::streamsize>(theirs.size()));
    finish(*run);
    expectFatalReport(*run, "File changed by another program since it was read, nothing written");
    EXPECT_EQ(fileBytes(), theirs);
}

TEST_F(SecondWriter, ThatDeletesOrReplacesTheFileIsReportedAndNothingIsWritten) {
    for (bool replace : {false, true}) {
        auto run = startAtTheLockQuestion();
        fs::path path = dir_ / "Sentinex.com";
        fs::remove(path);
        if (replace) {
            writeSample();
        }
        std::vector<char> now = fileBytes();
        finish(*run);
        expectFatalReport(
            *run,
            "File deleted or replaced by another program since it was opened, nothing written");
        EXPECT_EQ(fs::exists(path), replace);
        EXPECT_EQ(fileBytes(), now);
        fs::remove(path);
    }
}

}  // namespace
}  // namespace sx::test
