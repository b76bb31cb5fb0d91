// A whole "-all" run typed into the program in a pseudo-terminal, question by question.
#include "PtyTest.h"

namespace sx::test {
namespace {

struct Answer {
    const char* prompt;  // how the prompt row starts
    const char* typed;
};

// The whole dialogue is driven by prompt text, and its result is checked three ways: the final
// screen against an in-memory run given the same keys, the exit code 2, and the file byte by byte.
TEST_F(PtyTest, ACompleteRunWithAllAsksEveryQuestionAndWritesTheChanges) {
    writeSample();
    std::vector<char> before = fileBytes();
    RunOptions options;
    options.args = {"-all"};
    auto run = start(options);
    ASSERT_TRUE(waitForField(*run, 11));
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen(options.args, "")));
    run->type("\r");
    // Collects each key sent, starting with the Enter that took the file name, so that the
    // in-memory run can replay the same input.
    std::string typed = "\r";
    const Answer answers[] = {
        {"  Time to elapse before locking keyboard?", "00:30\r"},
        {"  NEW Keyboard unlock password?", "abcd\r"},
        {"     And now re-type NEW keyboard", "abcd\r"},
        {"  Time to elapse before sounding timeout warning?", "00:20\r"},
        {"     Duration of timeout warning beep (ticks)?", "8\r"},
        {"  Should the 'Keyboard Locked' window appear?", "y\r"},
        {"  Row:Col on screen for pop up window?", "06:02\r"},
        {"  Time to elapse before blanking screen?", "00:00\r"},
        {"  Duration of lockout advisory beep (ticks)?", "\r"},
        {"  HotKey attention key combination?", "rl\r"},
        {"  Maximum password entry keystroke idle time (seconds)?", "3\r"},
        {"  Sentinex's multiplex interrupt number?", "cd\r"},
        {"  Sentinex's system clock interrupt?", "h\r"},
    };
    for (const auto& answer : answers) {
        // Waiting for the prompt ties each answer to its question; a question that is skipped or
        // out of order fails here under its own name.
        ASSERT_TRUE(run->waitUntil([&] { return rowStartsWith(*run, 13, answer.prompt); }))
            << answer.prompt << run->screen().dump();
        run->type(answer.typed);
        typed += answer.typed;
    }
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen(options.args, typed)));
    EXPECT_EQ(ending->exitCode(), 2);
    EXPECT_TRUE(run->screen().text(23).starts_with("  End SXSetup."));
    EXPECT_TRUE(run->screen().text(8).starts_with("    Warning Beep Duration"));
    EXPECT_NE(run->screen().text(8).find("8   System Clock Interrupt"), std::string::npos)
        << run->screen().dump();

    // Only the answered settings changed, to the values typed.
    std::vector<char> expected = before;
    // Overwrites consecutive bytes from offset on. The offset is a copy, so each call stands
    // alone.
    auto put = [&](unsigned offset, std::initializer_list<int> bytes) {
        for (int b : bytes) {
            expected[offset++] = static_cast<char>(b);
        }
    };
    // The password "abcd", each byte as 255 minus the character: 'a' is 97 and gives 158. The last
    // byte, 242, is 255 minus 13, the carriage return.
    put(10, {158, 157, 156, 155, 242});
    put(25, {5});
    // Times are in clock ticks, about 18.2 a second, low byte first: 30 seconds are 546 ticks,
    // stored as 34, 2, and 20 seconds are 364, stored as 108, 1. The typed "cd" is hexadecimal,
    // 205.
    put(28, {8, 1, 55, 0, 34, 2, 108, 1, 34, 3, 194, 3, 98, 4, 2, 5, 166, 5, 205, 8, 3});
    // After two zero bytes come the typed digits without their colons: 0030, 0020, 3 and 0000.
    put(66, {0, 0, '0', '0', '3', '0', '0', '0', '2', '0', '3', '0', '0', '0', '0'});
    put(88, {6, 2});
    EXPECT_EQ(fileBytes(), expected);
}

}  // namespace
}  // namespace sx::test
