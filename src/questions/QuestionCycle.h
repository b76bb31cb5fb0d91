#pragma once

#include <string>
#include <string_view>

#include "questions/QuestionTable.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// What became of one answer to a cycle question.
enum class AnswerOutcome {
    kept,      // empty under the keep rule: the current value stays, no flag is touched
    accepted,  // checked and stored, with the changed flag set
    refused,   // a check failed: nothing is stored and the question is asked again
};

struct SettledAnswer {
    AnswerOutcome outcome;
    std::string message;      // the first failing check's message when refused
    std::string summaryText;  // what the summary panel lists for a kept or accepted answer

    bool settled() const { return outcome != AnswerOutcome::refused; }
};

// Settles one answer as typed (possibly empty) to the question shown its default text, without
// touching the screen: applies the question's empty-answer rule, runs its checks and, on
// acceptance, stores the value in the field's member and sets the changed flag. The "!" exit
// is the caller's, before this is called.
SettledAnswer settleAnswer(const QuestionRow& question, std::string_view answer,
                           const std::string& defaultText, SettingsBlock& settings);

}  // namespace sx
