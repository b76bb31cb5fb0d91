#include "questions/ScreenAnswers.h"

#include "platform/Cp437.h"
#include "questions/QuestionTable.h"
#include "screen/ColourScheme.h"
#include "screen/ErrorLine.h"
#include "screen/ScreenLayout.h"
#include "screen/SpokenText.h"

namespace sx {
namespace {

// The password prompts: '►' in its column, blanks through the prompt's end.
constexpr int longestPasswordAnswer = 15;  // "@" and fourteen characters

std::string_view passwordPromptText(PasswordStep step, bool masterMode) {
    switch (step) {
        case PasswordStep::oldPassword:
            return masterMode ? "  1st: Enter OLD master password? (c/r to keep OLD)"
                              : "  1st: Enter OLD unlock password? (c/r to keep OLD)";
        case PasswordStep::newPassword:
            return masterMode ? "  NEW Keyboard master password?  Min: 4 chars, Max: 14 chars"
                              : "  NEW Keyboard unlock password?  Min: 4 chars, Max: 14 chars";
        // Any step other than the old or new password gets the re-type prompt, whose wording is
        // the same in both modes.
        default:
            return "     And now re-type NEW keyboard password for verification";
    }
}

}  // namespace

void ScreenAnswers::begin(const QuestionRow& question) {
    pane_.showHelp(question.help);
}

std::optional<std::string> ScreenAnswers::answer(const QuestionRow& question,
                                                 std::string_view defaultText) {
    drawPrompt(question, defaultText);
    announcements_.asking(
        Asking::question,
        [&] { return spokenLine(question.prompt) + " (" + std::string(defaultText) + ")"; },
        [&] { return helpWords(question.help); });
    std::optional<SecretText> line = readField(layout::inputColumn, question.maxLength, false);
    return line ? std::optional<std::string>(line->view()) : std::nullopt;
}

std::optional<SecretText> ScreenAnswers::passwordAnswer(PasswordStep step) {
    drawPasswordPrompt(step);
    announcements_.asking(
        Asking::passwordStep, [&] { return spokenLine(passwordPromptText(step, masterMode_)); },
        [] { return helpWords(questionRow(QuestionId::password).help); });
    return readField(layout::passwordInputColumn, longestPasswordAnswer, true);
}

bool ScreenAnswers::refused(std::string_view message) {
    showError(console_, message);
    announcements_.alert([&] { return spokenLine(message); });
    return true;
}

void ScreenAnswers::settled(const QuestionRow& question, std::string_view summary) {
    summary_.addSummaryLine(question.summary, summary);
}

void ScreenAnswers::drawPrompt(const QuestionRow& question, std::string_view defaultText) {
    console_.moveTo(layout::promptRow, 1);
    use(console_, colours::prompt);
    console_.print(withNames(question.prompt));
    console_.advanceTo(question.tabColumn());
    if (question.alignRight) {
        console_.print(std::string(static_cast<std::size_t>(question.defaultWidth) + 2, ' '));
        console_.moveTo(layout::promptRow,
                        layout::defaultEndColumn - static_cast<int>(defaultText.size()));
    }
    console_.print("(");
    use(console_, colours::defaultValue);
    console_.print(defaultText);
    use(console_, colours::prompt);
    console_.print(std::string(")  ") + cp437::arrowRight +
                   std::string(static_cast<std::size_t>(question.blanksAfterArrow), ' '));
}

void ScreenAnswers::drawPasswordPrompt(PasswordStep step) {
    console_.moveTo(layout::promptRow, 1);
    use(console_, colours::prompt);
    console_.print(passwordPromptText(step, masterMode_));
    console_.advanceTo(layout::passwordArrowColumn);
    console_.print(std::string(1, cp437::arrowRight));
    console_.advanceTo(layout::passwordPromptEnd + 1);
}

// Reads the field from `column` of the prompt row; the error line is cleared once a line came.
std::optional<SecretText> ScreenAnswers::readField(int column, int maxLength, bool masked) {
    console_.moveTo(layout::promptRow, column);
    use(console_, colours::input);
    std::optional<SecretText> line = editor_.readLine(maxLength, masked);
    if (line) {
        // A refusal from the previous try thus stays readable while the user types the next
        // answer.
        clearError(console_);
    }
    return line;
}

}  // namespace sx
