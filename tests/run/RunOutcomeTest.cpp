#include <gtest/gtest.h>

#include <algorithm>

#include "run/RunOutcome.h"
#include "support/TestRun.h"

namespace sx {
namespace {

using test::Bytes;
using Q = QuestionId;

// Whole runs: how each ended, what it wrote and the line that tells it.
TEST(RunOutcome, TellsHowTheRunEndedAndWhatItWrote) {
    struct Case {
        const char* name;
        const char* tail;
        // The whole input of the run, typed ahead; each \r ends one answer, and an empty answer
        // takes the default.
        std::string keys;
        // Changes the bytes of the sample file before the run; null leaves them as they are.
        void (*patch)(Bytes&);
        RunEnding ending;
        // Completed, versionMismatch and tooShort all expect 2, so the code alone cannot tell them
        // apart and the ending is compared too.
        int exitCode;
        std::vector<Q> written;
        const char* text;
    };
    // In the first case the keys answer the file name, the lock time-out 10:00 and the password
    // twice, yet warnTime is expected among the written settings as well. The master password case
    // retypes @Master12 as @master12, so a difference in capitals must still count as a match.
    const Case cases[] = {
        {"lock and password",
         "",
         "\r10:00\rsecret1\rsecret1\r",
         nullptr,
         RunEnding::completed,
         2,
         {Q::lockTimeout, Q::password, Q::warnTime},
         "Completed: lock time-out, password and timeout warning written to SENTINEX.COM "
         "(exit code 2)"},
        {"password alone",
         "",
         "\r\rabcd\rabcd\r",
         nullptr,
         RunEnding::completed,
         2,
         {Q::password},
         "Completed: password written to SENTINEX.COM (exit code 2)"},
        {"Enter at every question",
         "-all",
         "\r\r$\r" + std::string(12, '\r'),
         nullptr,
         RunEnding::completed,
         2,
         {Q::hotkey, Q::multiplex},
         "Completed: hotkey and multiplex number written to SENTINEX.COM (exit code 2)"},
        {"master password",
         "-masterkey",
         "\r@Master12\r@master12\r",
         nullptr,
         RunEnding::completed,
         2,
         {Q::password},
         "Completed: master password written to SENTINEX.COM (exit code 2)"},
        {"abandoned at the file",
         "",
         "!\r",
         nullptr,
         RunEnding::abandoned,
         1,
         {},
         "Abandoned before a file was named (exit code 1)"},
        {"abandoned later",
         "",
         "\r!\r",
         nullptr,
         RunEnding::abandoned,
         1,
         {},
         "Abandoned: SENTINEX.COM unchanged (exit code 1)"},
        {"missing file",
         "",
         "nosuch.com\rx",
         nullptr,
         RunEnding::failed,
         255,
         {},
         "Failed: File not found while testing nosuch.com (exit code 255)"},
        {"version mismatch",
         "",
         "\r",
         [](Bytes& b) { std::copy_n("11APR91", 7, b.begin() + 81); },
         RunEnding::versionMismatch,
         2,
         {},
         "Ended: the version date of SENTINEX.COM does not match, nothing written (exit code 2)"},
        {"too short",
         "",
         "\r",
         [](Bytes& b) { b.resize(89); },
         RunEnding::tooShort,
         2,
         {},
         "Ended: SENTINEX.COM is too short to be a Sentinex program file, nothing written "
         "(exit code 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new TestRun for each case keeps the file and any unread keys of one case out of the
        // next.
        test::TestRun t;
        t.writeSample(c.patch ? std::function<void(Bytes&)>(c.patch) : nullptr);
        t.keys.type(c.keys);
        RunOutcome outcome = t.runTold(c.tail);
        EXPECT_EQ(outcome.ending, c.ending);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.written, c.written);
        // The name given here is not used by every text: the missing file is named by the failure
        // itself, as nosuch.com.
        EXPECT_EQ(outcomeText(outcome, "SENTINEX.COM"), c.text);
    }
}

TEST(RunOutcome, TellsACommitThatWroteNothingOrFailed) {
    // The written list stays empty, which turns a completed run into "nothing changed".
    RunOutcome unchanged;
    unchanged.ending = RunEnding::completed;
    unchanged.exitCode = 2;
    EXPECT_EQ(outcomeText(unchanged, "A.COM"),
              "Completed: nothing changed, A.COM left as it was (exit code 2)");
    RunOutcome failed;
    failed.ending = RunEnding::failed;
    failed.exitCode = 255;
    // The two parts of the status are joined with a blank, between "Failed: " and the exit code.
    failed.failure = FileStatus("Disk full", "while writing A.COM, file restored unchanged");
    EXPECT_EQ(outcomeText(failed, "A.COM"),
              "Failed: Disk full while writing A.COM, file restored unchanged (exit code 255)");
}

TEST(RunOutcome, ListsEveryChangedSettingInTheOrderOfTheQuestions) {
    SettingsBlock settings;
    settings.clockVector.changed = true;
    settings.popupCorner.changed = true;
    settings.lockTimeout.changed = true;
    settings.hotkeyMask.changed = true;
    RunOutcome outcome;
    outcome.ending = RunEnding::completed;
    outcome.exitCode = 2;
    outcome.written = changedSettings(StagedChanges(settings));
    EXPECT_EQ(outcome.written, (std::vector<Q>{Q::lockTimeout, Q::popupPos, Q::hotkey, Q::clock}));
    EXPECT_EQ(outcomeText(outcome, "S.COM"),
              "Completed: lock time-out, pop-up window's position, hotkey and clock interrupt "
              "written to S.COM (exit code 2)");
}

}  // namespace
}  // namespace sx
