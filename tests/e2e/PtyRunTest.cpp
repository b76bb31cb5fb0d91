/*
 * Runs the built setup program in a pseudo-terminal and checks what a user would see and keep:
 * colours, keys, bells, byte counts, closing screens, exit codes, terminal modes and the patched
 * file. Tests write a sample file when they need one, start the program, wait for a field or a row
 * before typing, and then wait for the end. Many compare the emulator's screen with an in-memory
 * run fed the same keys, so the replayed string must match what was typed. The last test forks the
 * program itself, because PtyRun always gives it a terminal.
 */
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "PtyTest.h"
#include "platform/terminal/NewFile.h"
#include "settingsfile/SampleFile.h"

namespace sx::test {
namespace {

namespace fs = std::filesystem;

TEST_F(PtyTest, ShowsTheFrameAndTheFileQuestionInThePcColours) {
    writeSample();
    auto run = start();
    VirtualTerminal& s = run->screen();
    // Output is taken in only during a wait, so these lines are sure to be on the screen before
    // the program's first byte.
    s.feed("$ ls\r\nSentinex.com\r\n$ sxsetup\r\n");  // the screen the user had
    ASSERT_TRUE(waitForField(*run, 11)) << run->screen().dump();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "")));
    EXPECT_EQ(s.upKey(), "\x1bOA") << "the keypad transmits while the run goes on";

    EXPECT_EQ(s.text(1), titleRow);
    EXPECT_EQ(s.fg(1, 1), ansi::lightBlue);
    EXPECT_EQ(s.bg(1, 1), ansi::black);
    EXPECT_EQ(s.fg(1, 6), ansi::lightGreen);
    EXPECT_EQ(s.fg(1, 42), ansi::lightGreen);
    EXPECT_EQ(s.fg(1, 80), ansi::lightBlue);
    // find_first_not_of counts from 0 and the screen's columns from 1.
    int bannerStart = static_cast<int>(s.text(2).find_first_not_of(' ')) + 1;
    EXPECT_EQ(s.bg(2, bannerStart), ansi::red);
    EXPECT_EQ(s.fg(2, bannerStart), ansi::lightYellow);
    EXPECT_EQ(s.bg(2, 1), ansi::black);
    EXPECT_EQ(s.bg(3, 40), ansi::black) << "blank cells are black, not the default background";
    EXPECT_EQ(s.bg(25, 80), ansi::black);

    EXPECT_EQ(s.text(12, 1, 45), "  Copy of Sentinex to patch?  (Sentinex.com) ");
    EXPECT_EQ(s.fg(12, 3), ansi::lightYellow);
    EXPECT_EQ(s.fg(12, 32), ansi::lightMagenta);
    EXPECT_EQ(s.fg(12, 44), ansi::lightYellow);
    EXPECT_EQ(s.text(13, 1, 12), "         ►▒ ");
    EXPECT_EQ(s.fg(13, 10), ansi::lightYellow);
    EXPECT_EQ(s.fg(13, 11), ansi::brightWhite);
    EXPECT_TRUE(rowStartsWith(*run, 14, repeat("─", 80)));
    EXPECT_EQ(s.text(15, 6, 38), "│     Specify the filename of the");
    EXPECT_EQ(s.fg(15, 12), ansi::lightCyan);
    EXPECT_TRUE(s.cursorVisible());
    EXPECT_FALSE(s.alternateScreen());
    // The earlier screen must be pushed into the scrollback and not overwritten; the last, empty
    // entry is the row the cursor was on.
    EXPECT_EQ(s.scrollback(), (std::vector<std::string>{"$ ls", "Sentinex.com", "$ sxsetup", ""}));
}

class OutputBudget : public PtyTest, public ::testing::WithParamInterface<const char*> {};

// Over a slow line every byte counts: the first screen and each typed character.
TEST_P(OutputBudget, FirstScreenAndTypedCharactersStayWithinIt) {
    writeSample();
    RunOptions options;
    options.term = GetParam();
    auto run = start(options);
    ASSERT_TRUE(waitForField(*run, 11));
    // Counted up to the moment the field waits for input, so it covers all that was sent to draw
    // the first screen.
    std::size_t firstScreen = run->bytesSeen();
    EXPECT_LE(firstScreen, 3072u);
    std::cout << GetParam() << ": first full screen " << firstScreen << " bytes\n";
    int column = 11;
    for (char c : std::string("name.c")) {
        std::size_t before = run->bytesSeen();
        run->type(std::string(1, c));
        // Waiting for the field to move one column, from 11 to 12 for 'n' and up to 17 for the
        // last 'c', makes the count cover the whole echo of one key.
        ASSERT_TRUE(waitForField(*run, ++column)) << run->screen().dump();
        std::size_t cost = run->bytesSeen() - before;
        EXPECT_LE(cost, 8u) << "typing '" << c << "'";
        std::cout << GetParam() << ": typing '" << c << "' " << cost << " bytes\n";
    }
    EXPECT_EQ(run->screen().text(13, 11, 17), "name.c▒");
}

INSTANTIATE_TEST_SUITE_P(TerminalTypes, OutputBudget,
                         ::testing::Values("xterm-256color", "tmux-256color", "linux"),
                         [](const auto& instance) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "tmux-256color" becomes "tmux_256color".
                             std::string name = instance.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(PtyTest, ArrowKeysScrollTheHelpPaneInBothCursorForms) {
    writeSample();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    struct Step {
        const char* keys;
        const char* row15;
    };
    // Down, down, up, up, with each direction sent once in the form after \x1bO and once in the
    // form after \x1b[. The pane moves two lines and comes back to its first.
    const Step steps[] = {
        {"\x1bOB", "update.  Include the drive"},
        {"\x1b[B", "the current directory."},
        {"\x1b[A", "update.  Include the drive"},
        {"\x1bOA", "     Specify the filename"},
    };
    for (const Step& step : steps) {
        run->type(step.keys);
        // The field must still wait at column 11: the arrows move the help text and not the
        // answer.
        ASSERT_TRUE(run->waitUntil([&] {
            return run->screen().text(15, 7).starts_with(step.row15) && fieldWaits(*run, 11);
        })) << run->screen().dump();
    }
    EXPECT_EQ(run->screen().bells(), 0);
    EXPECT_EQ(run->screen().text(13, 11, 12), "▒ ") << "no key reached the field";
}

// An error beep is two tones, a limit beep one; on a terminal each rings the bell once.
TEST_F(PtyTest, EachRefusedKeyRingsTheBellOnce) {
    writeSample();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("\x1b[A");  // already at the first line of the page
    // Waiting for each bell before the next key keeps the two rings apart.
    ASSERT_TRUE(run->waitUntil([&] { return run->screen().bells() >= 1; }));
    run->type("\x7f");  // Backspace on an empty field
    ASSERT_TRUE(run->waitUntil([&] { return run->screen().bells() >= 2; }));
    // An accepted key marks the end: once the field has moved, the refused keys have been fully
    // handled, and a surplus bell would show in the count.
    run->type("x");
    ASSERT_TRUE(waitForField(*run, 12));
    EXPECT_EQ(run->screen().bells(), 2);
}

TEST_F(PtyTest, AbandoningLeavesTheLastScreenTheFileAndTheModesAsTheyWere) {
    writeSample();
    std::vector<char> before = fileBytes();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    // Noted after the first screen, which scrolls by design, so that the check below sees only
    // scrolling caused by the ending.
    int scrolled = run->screen().scrolledLines();
    run->type("\r");
    ASSERT_TRUE(waitForField(*run, 65)) << run->screen().dump();
    // "!" followed by Enter abandons the run, giving exit code 1 and an untouched file.
    run->type("!\r");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    EXPECT_EQ(fileBytes(), before);

    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "\r!\r")));
    EXPECT_EQ(s.fg(23, 1), ansi::lightRed);
    EXPECT_EQ(s.cursorRow(), 24);
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.scrolledLines(), scrolled);
    // The program's black background must stop above the row where the shell's prompt will appear.
    EXPECT_TRUE(s.defaultBackgroundFrom(24));
    EXPECT_FALSE(s.alternateScreen());
    EXPECT_EQ(s.upKey(), "\x1b[A") << "keypad transmit is off again";
    EXPECT_TRUE(s.penIsDefault());
    EXPECT_TRUE(s.cursorVisible());
}

TEST_F(PtyTest, ACompletedRunLeavesTheClosingTextWithThePromptRowBelowTheEndLine) {
    writeSample();
    std::vector<char> before = fileBytes();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    int scrolled = run->screen().scrolledLines();
    run->type("\r");
    ASSERT_TRUE(waitForField(*run, 65));
    run->type("\r");  // the lock time-out stays
    ASSERT_TRUE(waitForField(*run, 63)) << run->screen().dump();
    run->type("ABCD\r");
    // The column of the field alone wouldn't tell the re-typing prompt from the first one, so the
    // row's text is awaited before the password is sent again.
    ASSERT_TRUE(run->waitUntil([&] { return rowStartsWith(*run, 13, "     And now re-type"); }))
        << run->screen().dump();
    run->type("ABCD\r");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    // 2 is the code of a run that went through to its end, where abandoning gives 1.
    EXPECT_EQ(ending->exitCode(), 2);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    EXPECT_NE(fileBytes(), before);
    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "\r\rABCD\rABCD\r")));
    EXPECT_EQ(s.fg(23, 3), ansi::brightWhite);
    EXPECT_EQ(s.cursorRow(), 24);
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.scrolledLines(), scrolled);
    EXPECT_TRUE(s.defaultBackgroundFrom(24));
}

TEST_F(PtyTest, MissingFileEndsWithTheFatalReportAfterAnyKey) {
    // No sample is written, so the directory is empty and the typed name can't be found.
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("nofile\r");
    ASSERT_TRUE(run->waitUntil([&] {
        return rowStartsWith(*run, 24, "Hit any key to return to system");
    })) << run->screen().dump();
    EXPECT_TRUE(run->screen().text(22).starts_with("File not found"));
    // The program holds the report on screen until a key comes; without this one waitForEnd()
    // would run out of time.
    run->type("x");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 255);
    // Looking for the file must not create it.
    EXPECT_FALSE(fs::exists(dir_ / "nofile"));
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "nofile\rx")));
    EXPECT_EQ(run->screen().cursorRow(), 25);
    EXPECT_EQ(run->screen().cursorColumn(), 1);
}

TEST_F(PtyTest, AVersionMismatchLeavesTheCursorBelowTheReportsLastLineEnd) {
    std::vector<std::uint8_t> bytes = sampleFileBytes();
    // The file's date text starts at this byte, so the report below shows it as <12apr91>.
    bytes[81] = '1';
    bytes[82] = '2';
    writeNewFile((dir_ / "Sentinex.com").string(), bytes);
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("\r");
    // No key is sent after the Enter: this report ends the run without waiting for one.
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 2);
    VirtualTerminal& s = run->screen();
    EXPECT_TRUE(s.text(16).starts_with("Error:  Version dates don't match!")) << s.dump();
    EXPECT_TRUE(s.text(19).starts_with("          Sentinex COM File: <12apr91>")) << s.dump();
    EXPECT_EQ(s.cursorRow(), 21) << s.dump();
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_TRUE(s.defaultBackgroundFrom(21));
}

// Both names hold a letter outside ASCII, which takes two bytes in UTF-8, and the reports must
// show it as one character.
TEST_F(PtyTest, ReportsShowATypedNameAsTheSummaryLineDoes) {
    std::vector<std::uint8_t> bytes = sampleFileBytes();
    // Cut to 60 bytes, the file exists but is shorter than the sample. So "ñ.com" leads to a
    // different report, at row 18, than the absent "ü.com" at row 22.
    bytes.resize(60);
    writeNewFile((dir_ / "ñ.com").string(), bytes);
    struct Case {
        const char* typed;
        int row;
        const char* report;
    };
    const Case cases[] = {
        {"ü.com", 22, "File not found while testing ü.com"},
        {"ñ.com", 18, "     ñ.com"},
    };
    // Each name gets a fresh run, since a report ends the program.
    for (const Case& c : cases) {
        auto run = start();
        ASSERT_TRUE(waitForField(*run, 11));
        run->type(std::string(c.typed) + "\r");
        ASSERT_TRUE(run->waitUntil([&] { return rowStartsWith(*run, c.row, c.report); }))
            << run->screen().dump();
        run->type("x");
        ASSERT_TRUE(run->waitForEnd());
    }
}

struct NotATerminalCase {
    const char* name;
    bool inputIsTerminal;
};

// Names the case in test output.
void PrintTo(const NotATerminalCase& c, std::ostream* out) {
    *out << c.name;
}

class NotATerminal : public PtyTest, public ::testing::WithParamInterface<NotATerminalCase> {};

TEST_P(NotATerminal, RefusesOnStandardErrorBeforeTouchingAnyFile) {
    int master = -1;
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    int errors[2];
    int output[2];
    ASSERT_EQ(pipe(errors), 0);
    ASSERT_EQ(pipe(output), 0);
    pid_t child = fork();
    if (child == 0) {
        // The child is wired by hand: standard input is the terminal or the null device, while
        // standard output and standard error go to pipes.
        int input = GetParam().inputIsTerminal ? slave : open("/dev/null", O_RDONLY);
        dup2(input, STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        if (chdir(dir_.c_str()) == 0) {
            // execve takes pointers to non-const characters but doesn't change them, which makes
            // the cast harmless.
            char* argv[] = {const_cast<char*>(SXSETUP_PATH), nullptr};
            char term[] = "TERM=xterm-256color";
            char* env[] = {term, nullptr};
            execve(argv[0], argv, env);
        }
        _exit(127);
    }
    // The parent's copies of the write ends must go before the read; otherwise a child that ends
    // without a message would leave the read waiting for ever.
    close(errors[1]);
    close(output[1]);
    close(slave);
    std::string message(256, '\0');
    ssize_t length = read(errors[0], message.data(), message.size());
    int status = 0;
    waitpid(child, &status, 0);
    close(errors[0]);
    close(output[0]);
    close(master);
    ASSERT_TRUE(WIFEXITED(status));
    // 255 is also what tells a refusal from 127, the child's own code for a failed start.
    EXPECT_EQ(WEXITSTATUS(status), 255);
    EXPECT_GT(length, 0);
    EXPECT_NE(message.find("terminal"), std::string::npos) << message;
    // The directory began empty and no sample was written, so a file of any kind here would have
    // come from the program.
    EXPECT_TRUE(fs::is_empty(dir_));
}

INSTANTIATE_TEST_SUITE_P(Streams, NotATerminal,
                         ::testing::Values(NotATerminalCase{"InputFromAFile", false},
                                           NotATerminalCase{"OutputToAPipe", true}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace sx::test
