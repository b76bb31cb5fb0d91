/*
 * Checks how the program follows the terminal's size. Below 80 x 24 it shows a single line and
 * drops typed keys, except that Ctrl-C still ends it; once there is room again it draws the full
 * screen with the answer typed so far. The tests change the size through PtyRun, wait for the
 * screen to settle and compare it with an in-memory run that was given only the keys that should
 * count.
 */
#include <gtest/gtest.h>

#include "PtyTest.h"

namespace sx::test {
namespace {

constexpr std::string_view tooSmall = "Please make this terminal at least 80 x 24";

bool showsTooSmall(PtyRun& run) {
    return run.screen().text(1).starts_with(tooSmall);
}

TEST_F(PtyTest, StartedTooSmallItWaitsWithOneLineAndDropsKeysThenDraws) {
    writeSample();
    RunOptions options;
    options.rows = 20;
    options.columns = 70;
    auto run = start(options);
    ASSERT_TRUE(run->waitUntil([&] { return showsTooSmall(*run); })) << run->screen().dump();
    for (int row = 2; row <= 20; ++row) {
        EXPECT_EQ(run->screen().text(row), std::string(70, ' ')) << row;
    }
    run->type("abc");
    // The keys must be read while the terminal is still too small. Left in the queue, they would
    // be read after the resize and land in the field.
    ASSERT_TRUE(run->waitUntilTypedIsRead());
    run->resize(25, 80);
    ASSERT_TRUE(waitForField(*run, 11)) << run->screen().dump();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "")))
        << "keys typed meanwhile are dropped";
}

TEST_F(PtyTest, ResizesDuringAQuestionRepaintAndTypingGoesOn) {
    writeSample();
    auto run = start();
    ASSERT_TRUE(waitForField(*run, 11));
    run->type("ab");
    ASSERT_TRUE(waitForField(*run, 13));

    // Fed to the test's emulator alone, so the program doesn't know of it. Row 5 can become blank
    // again only by a full repaint.
    run->screen().feed("\x1b[5;1Hscrambled by the terminal");
    run->resize(30, 100);
    ASSERT_TRUE(run->waitUntil([&] {
        return run->screen().text(5) == std::string(100, ' ') && fieldWaits(*run, 13);
    })) << run->screen().dump();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "ab")))
        << "the grid stays at the top-left";

    run->resize(20, 60);
    ASSERT_TRUE(run->waitUntil([&] { return showsTooSmall(*run); }));
    run->type("zz");
    // As above, "zz" has to be consumed before the terminal grows.
    ASSERT_TRUE(run->waitUntilTypedIsRead());

    run->resize(24, 80);
    ASSERT_TRUE(run->waitUntil([&] {
        return run->screen().text(1) == titleRow && fieldWaits(*run, 13);
    })) << run->screen().dump();
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "ab"), 24));
    // The field goes from column 13 to 14 and reads "abc": the earlier "ab" survived and "zz" left
    // nothing behind.
    run->type("c");
    ASSERT_TRUE(waitForField(*run, 14));
    EXPECT_TRUE(showsSameScreen(*run, inMemoryScreen({}, "abc"), 24));
}

TEST_F(PtyTest, CtrlCWhileTooSmallStillAbandons) {
    writeSample();
    std::vector<char> before = fileBytes();
    RunOptions options;
    options.rows = 20;
    options.columns = 70;
    auto run = start(options);
    ASSERT_TRUE(run->waitUntil([&] { return showsTooSmall(*run); }));
    // Unlike "abc" above, this key acts in the small state, and the modes and the file must come
    // out as in any abandoned run.
    run->type("\x03");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
    EXPECT_TRUE(sameModes(ending->before, ending->after));
    EXPECT_EQ(fileBytes(), before);
}

}  // namespace
}  // namespace sx::test
