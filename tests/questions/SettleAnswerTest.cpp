#include <gtest/gtest.h>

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
        int SettingsBlock::*field;
        int value;
        bool SettingsBlock::*flag;
    };
    using O = AnswerOutcome;
    using S = SettingsBlock;
    const char* warnRange = "Error:  Time must be 00:00 (to disable) or between 00:05 and 00:29.";
    const Case cases[] = {
        {"Enter keeps", QuestionId::lockTimeout, false, "", O::kept, "00:30", "",
         &S::lockTimeoutSecs, 30, &S::lockTimeoutChanged},
        {"typed and accepted", QuestionId::lockTimeout, false, "10:00", O::accepted, "10:00", "",
         &S::lockTimeoutSecs, 600, &S::lockTimeoutChanged},
        {"the stored value typed again is a change", QuestionId::lockTimeout, false, "00:30",
         O::accepted, "00:30", "", &S::lockTimeoutSecs, 30, &S::lockTimeoutChanged},
        {"refused", QuestionId::lockTimeout, false, "00:03", O::refused, "",
         "Error:  Time must be between 00:06 and 59:59.", &S::lockTimeoutSecs, 30,
         &S::lockTimeoutChanged},
        {"Enter keeps a warning the lock time-out did not move", QuestionId::warnTime, false, "",
         O::kept, "00:45", "", &S::warnTimeSecs, 45, &S::warnTimeChanged},
        {"Enter after a new lock time-out checks the warning", QuestionId::warnTime, true, "",
         O::refused, "", warnRange, &S::warnTimeSecs, 45, &S::warnTimeChanged},
        {"Enter checks the multiplex number and writes it again", QuestionId::multiplex, false, "",
         O::accepted, "C0", "", &S::multiplexId, 0xC0, &S::multiplexChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsBlock settings;
        settings.lockTimeoutSecs = 30;
        settings.lockTimeoutChanged = c.lockChanged;
        settings.warnTimeSecs = 45;
        settings.multiplexId = 0xC0;
        SettledAnswer settled = settleAnswer(*questionParams(c.id), c.answer, settings);
        EXPECT_EQ(settled.outcome, c.outcome);
        EXPECT_EQ(settled.message, c.message);
        if (settled.settled()) {
            EXPECT_EQ(settled.summaryText, c.summary);
        }
        EXPECT_EQ(settings.*c.field, c.value);
        EXPECT_EQ(settings.*c.flag, c.outcome == O::accepted);
    }
}

}  // namespace
}  // namespace sx
