/*
 * Checks how the warning time follows from the lock time-out, first as bare arithmetic and then
 * through a whole round of questions. The second test builds a settings block by hand, lets
 * askQuestions draw its answers from LockAnswer instead of a console, and reads back the warning
 * time with its changed flag.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "questions/DerivedWarnTime.h"
#include "questions/Modes.h"
#include "questions/QuestionDriver.h"
#include "questions/QuestionTable.h"

namespace sx {
namespace {

TEST(DerivedWarnTime, FollowsTheLockTimeOutSteps) {
    // The pairs sit where the amount taken off changes: 2 seconds up to 10, 4 up to 15, 6 up to
    // 20, 8 up to 25, 10 up to 30 and 15 from 31 on. The result therefore drops from 20 to 16
    // between 30 and 31.
    const std::pair<int, int> cases[] = {
        {6, 4},   {10, 8},  {11, 7},  {15, 11}, {16, 10}, {20, 14},     {21, 13},
        {25, 17}, {26, 16}, {30, 20}, {31, 16}, {90, 75}, {3599, 3584},
    };
    for (auto [lock, warn] : cases) {
        EXPECT_EQ(derivedWarnTime(lock), warn) << lock;
    }
}

// Types one answer at the lock time-out, a new password "abcd" and Enter everywhere else.
class LockAnswer : public AnswerSource {
public:
    explicit LockAnswer(std::string lock) : lock_(std::move(lock)) {}
    void begin(const QuestionRow&) override {}
    std::optional<std::string> answer(const QuestionRow& question, std::string_view) override {
        return question.id == QuestionId::lockTimeout ? lock_ : std::string();
    }
    // Ignores the step, so the retyping matches the new password.
    std::optional<SecretText> passwordAnswer(PasswordStep) override { return SecretText("abcd"); }
    bool refused(std::string_view) override { return false; }
    void settled(const QuestionRow&, std::string_view) override {}
    bool skipped(const QuestionRow&) override { return true; }

private:
    std::string lock_;
};

// The driver derives the warning time once every question is settled, and only where the
// run did not ask for one; whoever writes the settings then finds it changed.
TEST(DerivedWarnTime, ComesWithANewLockTimeOutWhereTheRunDoesNotAskForAWarning) {
    struct Case {
        const char* what;
        Modes modes;
        const char* lock;
        Asked asked;
        // Checked beside the value because the -all case ends with 30 again, yet marked as
        // changed.
        bool warnChanged;
        int warn;
    };
    const Case cases[] = {
        {"normal run, new lock time-out", {}, "01:30", Asked::settled, true, 75},
        {"normal run, lock time-out kept", {}, "", Asked::settled, false, 30},
        {"normal run, the same lock time-out typed again", {}, "01:00", Asked::settled, true, 45},
        {"-all: the warning question takes Enter",
         {.all = true},
         "01:30",
         Asked::settled,
         true,
         30},
        {"master run: no lock time-out", {.master = true}, "01:30", Asked::settled, false, 30},
        {"abandoned at the lock time-out", {}, "!", Asked::abandoned, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsBlock settings;
        settings.lockTimeout.value = 60;
        // A lock time-out of 60 would derive 45, so the 30 stored here shows whether a derivation
        // took place.
        settings.warnTime.value = 30;
        settings.warnBeep.value = 4;
        settings.popup.value = 1;
        settings.popupCorner.value = {5, 11};
        settings.hotkeyMask.value = 10;
        settings.multiplex.value = 0xCC;
        settings.clockVector.value = 28;
        settings.idleTime.value = 5;
        LockAnswer source(c.lock);
        EXPECT_EQ(askQuestions(questionOrder(c.modes), c.modes, settings, source), c.asked);
        EXPECT_EQ(settings.warnTime.changed, c.warnChanged);
        EXPECT_EQ(settings.warnTime.value, c.warn);
    }
}

}  // namespace
}  // namespace sx
