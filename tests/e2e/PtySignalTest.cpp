/*
 * Runs the set-up program on a pseudo-terminal and breaks in on it with signals, control keys, a
 * stalled or vanished terminal, or a file size limit. The tests start a run, wait until a field or
 * report is drawn, cause the event, and then wait for the end or the stop. From that they check
 * the exit code or the ending signal, the terminal modes before and after, and often the file's
 * bytes or the screen. The expected screen comes from replaying the same keys in memory. The waits
 * must stay between the steps, because the program runs on its own and the event would otherwise
 * land in an unknown state.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "PtyTest.h"

namespace sx::test {
namespace {

// The lowest row of the screen that shows anything.
int lastContentRow(const VirtualTerminal& screen, int rows) {
    // Rows count from 1, so 0 means a blank screen, and a caller that adds 1 then gets row 1.
    int last = 0;
    for (int row = 1; row <= rows; ++row) {
        if (screen.text(row).find_first_not_of(' ') != std::string::npos) {
            last = row;
        }
    }
    return last;
}

// When keys is not null it is typed and signal is ignored; the key cases below therefore pass 0 as
// the signal.
struct AbandonCase {
    const char* name;
    const char* keys;  // typed, or
    int signal;        // sent
};

// Names the case in test output.
void PrintTo(const AbandonCase& c, std::ostream* out) {
    *out << c.name;
}

class AbandonBySignal : public PtyTest, public ::testing::WithParamInterface<AbandonCase> {};

// Breaks in with the second answer half typed, so there is a pending change that must not reach
// the file.
TEST_P(AbandonBySignal, AtAQuestionAbandonsWithTheFileUnchangedAndTheModesRestored) {
    writeSample();
    std::vector<char> before = fileBytes();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("\r");
    ASSERT_TRUE(waitForField(*run, 65));
    // The glyph after the text moves one column for each character, from 65 to 67 here, so the
    // next wait shows that both were taken.
    run->type("12");
    ASSERT_TRUE(waitForField(*run, 67));
    if (GetParam().keys != nullptr) {
        run->type(GetParam().keys);
    } else {
        run->signal(GetParam().signal);
    }
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    EXPECT_EQ(fileBytes(), before);
    VirtualTerminal& s = run->screen();
    // The replay types the same keys and then presses the interrupt key. If the control byte had
    // been entered as a character, the field would differ from the replay.
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "\r12", true)))
        << "no key of the signal reached the field";
    EXPECT_EQ(s.cursorRow(), 24);
    EXPECT_EQ(s.cursorColumn(), 1);
}

// Covers both ways in, a control key typed at the terminal and a signal sent to the run; both must
// give exit code 1.
INSTANTIATE_TEST_SUITE_P(Signals, AbandonBySignal,
                         ::testing::Values(AbandonCase{"CtrlC", "\x03", 0},
                                           AbandonCase{"CtrlBackslash", "\x1c", 0},
                                           AbandonCase{"Term", nullptr, SIGTERM},
                                           AbandonCase{"Hangup", nullptr, SIGHUP}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The exit code decides which check applies: with a value the run must exit with that code, with
// nullopt it must be ended by the signal itself.
struct StalledCase {
    const char* name;
    int signal;
    bool typed;                   // a key came before, whose echo the terminal does not take
    std::optional<int> exitCode;  // else the program ends by the signal itself
};

class StalledTerminal : public PtyTest, public ::testing::WithParamInterface<StalledCase> {};

// The terminal stops reading (a stalled connection): a signal that ends the run still ends it,
// with the file unchanged and the terminal's modes as they were.
TEST_P(StalledTerminal, ASignalStillEndsTheRunWithTheModesRestored) {
    writeSample();
    std::vector<char> before = fileBytes();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    // Comes after the first field is seen, because from here on the screen no longer follows the
    // program and cannot be waited on.
    run->stopReading();
    if (GetParam().typed) {
        run->type("x");
        // The echo cannot show that the key arrived, so the wait is on the input side. Without it
        // the signal could overtake the key, and the case would be the same as the one at rest.
        ASSERT_TRUE(run->waitUntilTypedIsRead());
    }
    run->signal(GetParam().signal);
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending) << "still running";
    if (GetParam().exitCode) {
        EXPECT_EQ(ending->exitCode(), GetParam().exitCode);
    } else {
        EXPECT_EQ(ending->signal(), GetParam().signal);
    }
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    EXPECT_EQ(fileBytes(), before);
}

// TermAtRest is the case with no key before the signal. User1 expects no exit code, so the run has
// to end by SIGUSR1.
INSTANTIATE_TEST_SUITE_P(Signals, StalledTerminal,
                         ::testing::Values(StalledCase{"Term", SIGTERM, true, 1},
                                           StalledCase{"TermAtRest", SIGTERM, false, 1},
                                           StalledCase{"Hangup", SIGHUP, true, 1},
                                           StalledCase{"Interrupt", SIGINT, true, 1},
                                           StalledCase{"User1", SIGUSR1, true, std::nullopt}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The run ends on its own while the terminal takes no output: the last screen and the
// restoring bytes wait a bounded time, and the modes come back.
TEST_F(PtyTest, AStalledTerminalDoesNotHoldUpTheEnd) {
    // No sample is written, so the name typed next does not exist and the run goes to its fatal
    // report.
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("nofile\r");
    ASSERT_TRUE(
        run->waitUntil([&] { return rowStartsWith(*run, 24, "Hit any key to return to system"); }));
    // The report must be on the screen first; the stall then meets just the output that follows
    // the last key.
    run->stopReading();
    run->type(" ");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending) << "still running";
    EXPECT_EQ(ending->exitCode(), 255);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
}

TEST_F(PtyTest, TheTerminalGoingAwayAbandonsWithTheFileUnchanged) {
    writeSample();
    std::vector<char> before = fileBytes();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("\r");
    ASSERT_TRUE(waitForField(*run, 65));
    // The modes are not compared afterwards, since the terminal they belong to is gone. Exit code
    // and file bytes show that the run gave up at the question.
    run->hangUp();
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(PtyTest, CtrlCAtTheFatalReportIsTheAwaitedKey) {
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("nofile\r");
    ASSERT_TRUE(
        run->waitUntil([&] { return rowStartsWith(*run, 24, "Hit any key to return to system"); }));
    // At a question this key gives exit code 1. Here it counts as the key the report waits for, so
    // the code stays 255 as with a space.
    run->type("\x03");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 255);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
}

// Follows one run through stop, foreign output, resume, one more key and the end, to show that the
// text in the field survives the stop.
TEST_F(PtyTest, CtrlZSuspendsWithTheTerminalRestoredAndResumeRepaints) {
    writeSample();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("ab");
    ASSERT_TRUE(waitForField(*run, 13));

    run->type("\x1a");
    // The process is stopped and not ended at this point, so the modes compared are those a shell
    // would find while the job is suspended.
    std::optional<RunEnding> stop = run->waitForStop();
    ASSERT_TRUE(stop) << run->screen().dump();
    EXPECT_TRUE(sameModes(stop->before, stop->after));
    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "ab")))
        << "the screen stays while suspended";
    // The cursor has to be on the free row below the content, where output of the shell does not
    // overwrite the screen's text.
    EXPECT_EQ(s.cursorRow(), lastContentRow(s, 25) + 1);
    EXPECT_EQ(s.cursorColumn(), 1);

    // This goes straight into the test's terminal and not through the program, so the program has
    // to repaint to get rid of it.
    s.feed("[1]+  Stopped                 sxsetup\r\n$ fg\r\n");  // what the shell writes
    run->resume();
    // Waiting for the field alone could succeed before the lower rows are repainted, so the
    // shell's two lines must be gone as well.
    ASSERT_TRUE(run->waitUntil([&] {
        return fieldWaits(*run, 13) && s.text(22).find("Stopped") == std::string::npos &&
               s.text(23).find("fg") == std::string::npos;
    })) << s.dump();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "ab")));
    // The new key lands behind the old ones: the glyph moves from 13 to 14 and the field holds
    // abc.
    run->type("c");
    ASSERT_TRUE(waitForField(*run, 14));
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "abc")));

    run->type("\x03");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
}

// On POSIX systems a write past the limit raises SIGXFSZ, whose default action kills the process.
// The run is expected to stay alive, report the failure and leave the old contents.
TEST_F(PtyTest, AWritePastTheFileSizeLimitGetsTheFatalReport) {
    writeSample();
    std::vector<char> before = fileBytes();
    RunOptions options;
    options.noFileSize = true;
    auto run = start(options);
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("\r");
    ASSERT_TRUE(waitForField(*run, 65));
    // A changed time-out and the password typed twice the same way bring the dialogue to the point
    // where it writes.
    run->type("10:00\r");
    ASSERT_TRUE(run->waitUntil([&] { return rowStartsWith(*run, 13, "  NEW Keyboard"); }));
    run->type("abcd\r");
    ASSERT_TRUE(run->waitUntil([&] { return rowStartsWith(*run, 13, "     And now re-type"); }));
    run->type("abcd\r");
    ASSERT_TRUE(run->waitUntil([&] {
        return rowStartsWith(*run, 24, "Hit any key to return to system");
    })) << run->screen().dump();
    EXPECT_TRUE(rowStartsWith(*run, 22,
                              "File too large while writing Sentinex.com, file restored unchanged"))
        << run->screen().dump();
    run->type(" ");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 255);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    // Compares the bytes themselves, so the claim in the report is not taken on its word.
    EXPECT_EQ(fileBytes(), before);
}

// Where the run is when the signal comes.
enum class Stage { question, fatalReport };

const char* stageName(Stage stage) {
    return stage == Stage::question ? "AtAQuestion" : "AtAReport";
}
void PrintTo(Stage stage, std::ostream* out) {
    *out << stageName(stage);
}

struct EndingCase {
    const char* name;
    int signal;
};

// Names the case in test output.
void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

class EndingSignal : public PtyTest,
                     public ::testing::WithParamInterface<std::tuple<EndingCase, Stage>> {};

// The run must clean up the terminal and still end by the signal it got, so that its parent sees
// the true cause and not an exit code.
TEST_P(EndingSignal, RestoresTheTerminalBeforeTheDefaultAction) {
    auto [ending, stage] = GetParam();
    writeSample();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    // Taken after the first screen is drawn, so the comparison at the end covers just what the
    // report and the ending add.
    int scrolled = run->screen().scrolledLines();
    // The same string is typed and replayed in memory. It stays empty at the question, where the
    // expected screen is the untouched first one.
    std::string typed = stage == Stage::fatalReport ? "nofile\r" : "";
    if (stage == Stage::fatalReport) {
        run->type(typed);
        ASSERT_TRUE(run->waitUntil(
            [&] { return rowStartsWith(*run, 24, "Hit any key to return to system"); }));
    }
    run->signal(ending.signal);
    std::optional<RunEnding> end = run->waitForEnd();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->signal(), ending.signal);
    EXPECT_TRUE(sameModes(end->before, end->after));
    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, typed)));
    EXPECT_EQ(s.cursorRow(), lastContentRow(s, 25) + 1) << s.dump();
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_TRUE(s.cursorVisible());
    EXPECT_EQ(s.scrolledLines(), scrolled);
    EXPECT_TRUE(s.defaultBackgroundFrom(s.cursorRow()));
    // This is the up key's sequence in normal cursor-key mode; in application mode it would be ESC
    // O A, which would confuse the next program on the terminal.
    EXPECT_EQ(s.upKey(), "\x1b[A");
    EXPECT_TRUE(s.penIsDefault());
}

// Joins both parts into one name, such as SegvAtAQuestion. The result must be unique and free of
// punctuation, or GoogleTest rejects it.
std::string endingCaseName(
    const ::testing::TestParamInfo<std::tuple<EndingCase, Stage>>& instance) {
    const auto& [ending, stage] = instance.param;
    return std::string(ending.name) + stageName(stage);
}

// Combine pairs each of the 19 signals with both stages, which makes 38 cases. SIGPWR and
// SIGSTKFLT are not in POSIX, which ties the list to Linux.
INSTANTIATE_TEST_SUITE_P(
    Signals, EndingSignal,
    ::testing::Combine(
        ::testing::Values(
            EndingCase{"Segv", SIGSEGV}, EndingCase{"Abort", SIGABRT}, EndingCase{"Bus", SIGBUS},
            EndingCase{"Fpe", SIGFPE}, EndingCase{"Ill", SIGILL}, EndingCase{"Sys", SIGSYS},
            EndingCase{"Trap", SIGTRAP}, EndingCase{"Pipe", SIGPIPE}, EndingCase{"Alarm", SIGALRM},
            EndingCase{"VirtualAlarm", SIGVTALRM}, EndingCase{"Profile", SIGPROF},
            EndingCase{"User1", SIGUSR1}, EndingCase{"User2", SIGUSR2},
            EndingCase{"CpuLimit", SIGXCPU}, EndingCase{"Io", SIGIO}, EndingCase{"Power", SIGPWR},
            EndingCase{"StackFault", SIGSTKFLT}, EndingCase{"FirstRealTime", SIGRTMIN},
            EndingCase{"LastRealTime", SIGRTMAX}),
        ::testing::Values(Stage::question, Stage::fatalReport)),
    endingCaseName);

}  // namespace
}  // namespace sx::test
