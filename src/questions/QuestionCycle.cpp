#include "questions/QuestionCycle.h"

#include "platform/Cp437.h"
#include "run/ColourScheme.h"
#include "run/ErrorLine.h"
#include "run/RunContext.h"
#include "run/RunEnd.h"
#include "run/ScreenLayout.h"

namespace sx {
namespace {

// Without a tab column the default text ends in column 60 and six blanks clear its place.
constexpr int defaultEndColumn = 60;
constexpr int clearedFromColumn = 56;
constexpr int clearedWidth = 6;

void drawPrompt(Console& console, const QuestionParams& question, std::string_view defaultText) {
    console.moveTo(layout::promptRow, 1);
    use(console, colours::prompt);
    console.print(question.prompt);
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

bool validatesDefault(EmptyAnswer rule, const SettingsBlock& settings) {
    switch (rule) {
        case EmptyAnswer::keep:
            return false;
        case EmptyAnswer::validateDefault:
            return true;
        case EmptyAnswer::validateDefaultAfterLockChange:
            return settings.lockTimeoutChanged;
    }
    return false;
}

// One attempt: prompt, answer, checks. True when the question is settled; answerText is then
// what the summary shows.
bool attempt(RunContext& run, const QuestionParams& question, std::string& answerText) {
    std::string defaultText = question.defaultText(run.settings);
    drawPrompt(run.console, question, defaultText);
    answerText = defaultText;
    run.console.moveTo(layout::promptRow, layout::inputColumn);
    use(run.console, colours::input);
    std::string answer = run.editor.readLine(question.maxLength, false);
    clearError(run.console);
    if (!answer.empty() && answer[0] == '!') {
        abandonRun(run);
    }
    if (answer.empty()) {
        if (!validatesDefault(question.emptyAnswer, run.settings)) {
            return true;
        }
        answer = defaultText;
    } else {
        answerText = answer;
    }
    Verdict verdict = question.check(answer, run.settings);
    if (!verdict.accepted()) {
        showError(run.console, verdict.message);
        return false;
    }
    question.store(run.settings, verdict);
    if (!verdict.text.empty()) {
        answerText = verdict.text;
    }
    return true;
}

}  // namespace

void askQuestion(RunContext& run, const QuestionParams& question) {
    run.pane.showHelp(question.id);
    std::string answerText;
    while (!attempt(run, question, answerText)) {
    }
    run.summary.addSummaryLine(question.summary, answerText);
}

}  // namespace sx
