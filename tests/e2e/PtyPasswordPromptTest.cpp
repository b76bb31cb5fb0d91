// sxconf's password prompt at a terminal: echo off while a password is typed, and the
// terminal's modes back as they were after every way out.
#include <csignal>

#include "PtyTest.h"

namespace sx::test {
namespace {

// A null field switches a step off: without typed the signal is sent instead, without retyped no
// second prompt is awaited, and without lastLine no message is looked for.
struct WayOut {
    const char* name;
    const char* first;    // typed at the first prompt
    const char* typed;    // typed then, or
    int signal;           // sent then
    const char* retyped;  // typed at the prompt for the re-typing
    int exitCode;         // -1: ended by the signal
    const char* lastLine;
};

// Names the case in test output.
void PrintTo(const WayOut& c, std::ostream* out) {
    *out << c.name;
}

class PasswordPrompt : public PtyTest, public ::testing::WithParamInterface<WayOut> {
protected:
    // The sample file is written here, so a test can read its bytes only after this call.
    std::unique_ptr<PtyRun> startSet(std::vector<int> closed = {}) {
        writeSample();
        RunOptions options;
        options.program = SXCONF_PATH;
        options.args = {"set", "Sentinex.com", "password"};
        options.closedFds = std::move(closed);
        return start(options);
    }
    bool promptShows(PtyRun& run, int row, std::string_view prompt) {
        // The cursor has to be on the row too, so that a prompt counts only while it is the one
        // being answered.
        return run.waitUntil([&] {
            return run.screen().text(row).starts_with(prompt) && run.screen().cursorRow() == row;
        });
    }
};

TEST_P(PasswordPrompt, EchoesNothingWhileTypedAndRestoresTheModesAfterwards) {
    const WayOut& way = GetParam();
    auto run = startSet();
    std::vector<char> before = fileBytes();
    ASSERT_TRUE(promptShows(*run, 1, "New password: ")) << run->screen().dump();
    run->type(way.first);
    // Read right after the prompt showed, so echo must already be off by the time the prompt is
    // visible.
    termios typing = run->modes();
    EXPECT_EQ(typing.c_lflag & ECHO, 0u);
    // With ISIG off, Ctrl-C arrives as the byte 3 and raises no SIGINT. That is why the
    // InterruptKey case ends with exit code 1, while the Interrupted case, sent a real SIGINT,
    // ends by the signal.
    EXPECT_EQ(typing.c_lflag & ISIG, 0u);
    if (way.typed != nullptr) {
        run->type(way.typed);
    } else {
        run->signal(way.signal);
    }
    if (way.retyped != nullptr) {
        ASSERT_TRUE(promptShows(*run, 2, "Re-type new password: ")) << run->screen().dump();
        run->type(way.retyped);
    }
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    if (way.exitCode < 0) {
        // The program must die of the signal itself and not turn it into an exit code, so that its
        // parent sees the true cause.
        EXPECT_EQ(ending->signal(), way.signal);
    } else {
        EXPECT_EQ(ending->exitCode(), way.exitCode);
    }
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    VirtualTerminal& s = run->screen();
    // Each non-empty first input begins with "wx", so an echo would leave these two letters on the
    // screen.
    EXPECT_EQ(s.dump().find("wx"), std::string::npos) << "no typed character shows\n" << s.dump();
    // Holds both ways: exit code 0 requires a changed file, and 1 or -1 requires an unchanged one.
    EXPECT_EQ(fileBytes() == before, way.exitCode != 0) << "written only when done";
    if (way.lastLine != nullptr) {
        EXPECT_TRUE(s.dump().find(way.lastLine) != std::string::npos) << s.dump();
    }
}

TEST_F(PasswordPrompt, WithStandardErrorClosedLandsNowhereNearTheFile) {
    auto run = startSet({2});
    std::vector<char> before = fileBytes();
    // Echo going off is the sign that the program is asking; the test doesn't look for a prompt,
    // since standard error was closed at the start.
    ASSERT_TRUE(run->waitUntil([&] { return (run->modes().c_lflag & ECHO) == 0; }));
    run->signal(SIGTERM);
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->signal(), SIGTERM);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    // Had the file been opened on the free descriptor 2, text meant for standard error would show
    // up as changed bytes here.
    EXPECT_EQ(fileBytes(), before);
}

// Typed and Mistyped differ only in the second entry: "wx" and "yz" make "wxyz", which "wxyz"
// matches and "wxzy" doesn't. The bytes \x03 and \x04 are Ctrl-C and Ctrl-D.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, PasswordPrompt,
    ::testing::Values(WayOut{"Typed", "wx", "yz\r", 0, "wxyz\r", 0, nullptr},
                      WayOut{"Mistyped", "wx", "yz\r", 0, "wxzy\r", 1, "don't match"},
                      WayOut{"InterruptKey", "wx", "\x03", 0, nullptr, 1, "abandoned"},
                      WayOut{"InterruptKeyAtTheRetyping", "wx", "yz\r", 0, "\x03", 1, "abandoned"},
                      WayOut{"EndOfInput", "", "\x04", 0, nullptr, 1, "no answer"},
                      WayOut{"Terminated", "wx", nullptr, SIGTERM, nullptr, -1, nullptr},
                      WayOut{"HungUp", "wx", nullptr, SIGHUP, nullptr, -1, nullptr},
                      WayOut{"Interrupted", "wx", nullptr, SIGINT, nullptr, -1, nullptr},
                      WayOut{"Quit", "wx", nullptr, SIGQUIT, nullptr, -1, nullptr},
                      WayOut{"Alarm", "wx", nullptr, SIGALRM, nullptr, -1, nullptr}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace sx::test
