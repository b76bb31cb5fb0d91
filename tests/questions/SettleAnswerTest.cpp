#include <gtest/gtest.h>

#include "questions/QuestionCycle.h"
#include "questions/QuestionTable.h"

namespace sx {
namespace {

// What settling one answer leaves behind: the outcome, the texts and the setting's field and
// changed flag; a kept or refused answer must leave both as they were.
TEST(SettleAnswer, KeepsAcceptsOrRefusesUnderTheQuestionsEmptyAnswerRule) {
    struct Case {
        const char* what;
        QuestionId id;
        bool lockChanged;
        const char* answer;
        AnswerOutcome outcome;
        const char* summary;  // only where the answer settles
        const char* message;
        int (*field)(const SettingsBlock&);
        int value;
        bool (*flag)(const SettingsBlock&);
    };
    using O = AnswerOutcome;
    using S = SettingsBlock;
    auto lock = [](const S& s) { return s.lockTimeout.value; };
    auto lockChanged = [](const S& s) { return s.lockTimeout.changed; };
    auto warn = [](const S& s) { return s.warnTime.value; };
    auto warnChanged = [](const S& s) { return s.warnTime.changed; };
    auto multiplex = [](const S& s) { return int{s.multiplex.value}; };
    auto multiplexChanged = [](const S& s) { return s.multiplex.changed; };
    const char* warnRange = "Error:  Time must be 00:00 (to disable) or between 00:05 and 00:29.";
    const Case cases[] = {
        {"Enter keeps", QuestionId::lockTimeout, false, "", O::kept, "00:30", "", lock, 30,
         lockChanged},
        {"typed and accepted", QuestionId::lockTimeout, false, "10:00", O::accepted, "10:00", "",
         lock, 600, lockChanged},
        {"the stored value typed again is a change", QuestionId::lockTimeout, false, "00:30",
         O::accepted, "00:30", "", lock, 30, lockChanged},
        {"refused", QuestionId::lockTimeout, false, "00:03", O::refused, "",
         "Error:  Time must be between 00:06 and 59:59.", lock, 30, lockChanged},
        {"Enter keeps a warning the lock time-out did not move", QuestionId::warnTime, false, "",
         O::kept, "00:45", "", warn, 45, warnChanged},
        {"Enter after a new lock time-out checks the warning", QuestionId::warnTime, true, "",
         O::refused, "", warnRange, warn, 45, warnChanged},
        {"Enter checks the multiplex number and writes it again", QuestionId::multiplex, false, "",
         O::accepted, "C0", "", multiplex, 0xC0, multiplexChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsBlock settings;
        settings.lockTimeout = {30, c.lockChanged};
        settings.warnTime.value = 45;
        settings.multiplex.value = 0xC0;
        const QuestionRow& row = questionRow(c.id);
        SettledAnswer settled = settleAnswer(row, c.answer, row.defaultText(settings), settings);
        EXPECT_EQ(settled.outcome, c.outcome);
        EXPECT_EQ(settled.message, c.message);
        if (settled.settled()) {
            EXPECT_EQ(settled.summaryText, c.summary);
        }
        EXPECT_EQ(c.field(settings), c.value);
        EXPECT_EQ(c.flag(settings), c.outcome == O::accepted);
    }
}

}  // namespace
}  // namespace sx
