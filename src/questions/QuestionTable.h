#pragma once

#include <span>
#include <string>
#include <string_view>

#include "questions/Modes.h"
#include "questions/QuestionId.h"
#include "questions/Verdict.h"
#include "screen/HelpPage.h"
#include "screen/ScreenLayout.h"
#include "screen/SummaryLabel.h"
#include "settingsfile/FieldTable.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// What an empty answer does.
enum class EmptyAnswer {
    keep,                            // the current value stays in force, unvalidated
    validateDefault,                 // the default text is checked as if typed
    validateDefaultAfterLockChange,  // keep, unless the lock time-out changed in this run
};

// The runs that ask a question in its turn (the file name is the driver's own).
enum RunKinds : unsigned {
    normalRun = 1,  // without "-all"
    allRun = 2,     // "-all"
    masterRun = 4,  // the hidden switch
};

// One question: everything that tells it from the others. The file name and the password have
// dialogues of their own and leave the prompt and the cycle's fields empty.
struct QuestionRow {
    QuestionId id{};
    HelpPage help{};
    SummaryLabel summary{};
    FieldId field = FieldId::none;  // the field of the block that its answer fills
    std::string_view
        settingName{};           // its name on sxconf's command line, in its messages and output
    std::string_view jsonKey{};  // its member in sxconf's JSON, where that is not settingName
    // The setting in a sentence, as the page tells what a run wrote ("lock time-out").
    std::string_view plainName{};
    // How sxconf's help tells the setting: the form of its value (empty: it is named alone)
    // and what it takes, in lines joined by '\n' (a time field's range follows from its row).
    std::string_view valueForm{};
    std::string_view valueHelp{};
    unsigned askedIn = 0;  // RunKinds
    // Whether the question is asked when its turn comes, on the answers settled so far
    // (nullptr: always), and why not, as sxconf tells it.
    bool (*askedWhen)(const SettingsBlock& settings) = nullptr;
    std::string_view notAskedReason{};
    // The ask-validate cycle: the prompt (names marked as in help pages), the width of the
    // default text of a sound stored value, which ends in the layout's default end column
    // (right-aligned there where it may be shorter, on blanks as wide), the field's length, the
    // blanks behind the arrow, the empty-answer rule, the default text and the checks, whose
    // accepted value the field's member takes.
    std::string_view prompt{};
    int defaultWidth = 0;
    bool alignRight = false;
    int maxLength = 0;
    int blanksAfterArrow = 10;
    EmptyAnswer emptyAnswer = EmptyAnswer::keep;
    std::string (*defaultText)(const SettingsBlock& settings) = nullptr;
    Verdict (*check)(std::string_view answer, const SettingsBlock& settings) = nullptr;

    std::string_view key() const { return jsonKey.empty() ? settingName : jsonKey; }
    // Where "(" stands before the default text.
    constexpr int tabColumn() const { return layout::defaultEndColumn - defaultWidth; }
};

// Every row, in the order of a run with "-all".
std::span<const QuestionRow> questionRows();

// The row of a question.
const QuestionRow& questionRow(QuestionId id);
// The questions of a mode, in the order they are asked.
std::span<const QuestionId> questionOrder(const Modes& modes);
// Whether a question of the order is asked when its turn comes, on the answers settled so far.
bool askedAtItsTurn(QuestionId id, const SettingsBlock& settings);
// The row that sxconf names so, or nothing.
const QuestionRow* rowNamed(std::string_view settingName);

}  // namespace sx
