#pragma once

#include <string>
#include <string_view>

#include "console/QuestionId.h"
#include "questions/AnswerChecks.h"
#include "run/SummaryPanel.h"
#include "target/SettingsBlock.h"

namespace sx {

struct RunContext;

// What an empty answer does.
enum class EmptyAnswer {
    keep,                            // the current value stays in force, unvalidated
    validateDefault,                 // the default text is checked as if typed
    validateDefaultAfterLockChange,  // keep, unless the lock time-out changed in this run
};

// Everything that tells one question of the ask-validate cycle from another.
struct QuestionParams {
    QuestionId id;  // also its help page
    std::string prompt;
    int tabColumn;  // where "(" begins; 0: "(" and the default text end in column 60 instead
    int maxLength;
    int blanksAfterArrow;
    EmptyAnswer emptyAnswer;
    std::string (*defaultText)(const SettingsBlock& settings);
    Verdict (*check)(std::string_view answer, const SettingsBlock& settings);
    // Stores an accepted value in its field and sets the field's changed flag.
    void (*store)(SettingsBlock& settings, const Verdict& verdict);
    SummaryItem summary;
};

// Shows the question's help page, asks until an answer is kept or accepted, stores it and
// lists it in the summary panel. An answer beginning with "!" abandons the run.
void askQuestion(RunContext& run, const QuestionParams& question);

}  // namespace sx
