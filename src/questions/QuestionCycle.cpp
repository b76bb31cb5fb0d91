#include "questions/QuestionCycle.h"

#include "platform/Cp437.h"
#include "questions/RunContext.h"
#include "screen/ColourScheme.h"
#include "screen/ErrorLine.h"
#include "screen/ScreenLayout.h"

namespace sx {
namespace {

// Without a tab column the default text ends in column 60 and six blanks clear its place.
constexpr int defaultEndColumn = 60;
constexpr int clearedFromColumn = 56;
constexpr int clearedWidth = 6;

void drawPrompt(Console& console, const QuestionRow& question, std::string_view defaultText) {
    console.moveTo(layout::promptRow, 1);
    use(console, colours::prompt);
    console.print(withNames(question.prompt));
    if (question.tabColumn > 0) {
        console.advanceTo(question.tabColumn);
    } else {
        console.advanceTo(clearedFromColumn);
        console.print(std::string(clearedWidth, ' '));
        console.moveTo(layout::promptRow, defaultEndColumn - static_cast<int>(defaultText.size()));
    }
    console.print("(");
    use(console, colours::defaultValue);
    console.print(defaultText);
    use(console, colours::prompt);
    console.print(std::string(")  ") + cp437::arrowRight +
                  std::string(static_cast<std::size_t>(question.blanksAfterArrow), ' '));
}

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

// One attempt: prompt, answer, checks; `settled` is filled when the run goes on.
Asked attempt(RunContext& run, const QuestionRow& question, SettledAnswer& settled) {
    drawPrompt(run.console, question, question.defaultText(run.settings));
    run.console.moveTo(layout::promptRow, layout::inputColumn);
    use(run.console, colours::input);
    std::optional<std::string> answer = run.editor.readLine(question.maxLength, false);
    if (!answer) {
        return Asked::exhausted;
    }
    clearError(run.console);
    if (!answer->empty() && answer->front() == '!') {
        return Asked::abandoned;
    }
    settled = settleAnswer(question, *answer, run.settings);
    if (!settled.settled()) {
        showError(run.console, settled.message);
    }
    return Asked::settled;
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

Asked askQuestion(RunContext& run, const QuestionRow& question) {
    run.pane.showHelp(question.help);
    SettledAnswer settled{AnswerOutcome::refused, {}, {}};
    while (!settled.settled()) {
        if (Asked asked = attempt(run, question, settled); asked != Asked::settled) {
            return asked;
        }
    }
    run.summary.addSummaryLine(question.summary, settled.summaryText);
    return Asked::settled;
}

}  // namespace sx
