#include "questions/QuestionCycle.h"

namespace sx {
namespace {

// Whether an empty answer is checked as if the default text had been typed.
bool validatesDefault(EmptyAnswer rule, const SettingsBlock& settings) {
    switch (rule) {
        case EmptyAnswer::keep:
            return false;
        case EmptyAnswer::validateDefault:
            return true;
        case EmptyAnswer::validateDefaultAfterLockChange:
            return settings.lockTimeout.changed;
    }
    return false;
}

}  // namespace

SettledAnswer settleAnswer(const QuestionRow& question, std::string_view answer,
                           SettingsBlock& settings) {
    std::string defaultText = question.defaultText(settings);
    if (answer.empty()) {
        if (!validatesDefault(question.emptyAnswer, settings)) {
            return {AnswerOutcome::kept, {}, defaultText};
        }
        answer = defaultText;  // checked as if typed, and listed as it stands
    }
    Verdict verdict = question.check(answer, settings);
    if (!verdict.accepted()) {
        return {AnswerOutcome::refused, verdict.message, std::string(answer)};
    }
    question.store(settings, verdict);
    return {AnswerOutcome::accepted, {}, verdict.text.empty() ? std::string(answer) : verdict.text};
}

}  // namespace sx
