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

// The accepted value goes into the member of the field that the question fills.
void store(FieldId field, const Verdict& verdict, SettingsBlock& settings) {
    const FieldRow& row = fieldRow(field);
    if (row.form == FieldForm::corner) {
        settings.popupCorner.change(verdict.corner);
    } else {
        row.member.change(settings, verdict.value);
    }
}

}  // namespace

SettledAnswer settleAnswer(const QuestionRow& question, std::string_view answer,
                           const std::string& defaultText, SettingsBlock& settings) {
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
    store(question.field, verdict, settings);
    return {AnswerOutcome::accepted, {}, verdict.text.empty() ? std::string(answer) : verdict.text};
}

}  // namespace sx
