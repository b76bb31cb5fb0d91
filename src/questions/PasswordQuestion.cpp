/*
 * Puts the password question on the text screen. Each pass of the loop draws the prompt of the
 * dialogue's current step, reads one line and hands it to the PasswordDialogue, which alone
 * decides which step follows. The settings are touched only after the loop has ended in the
 * accepted step, so a run that ends early leaves the stored password as it was.
 */
#include "questions/PasswordQuestion.h"

#include "platform/Cp437.h"
#include "platform/Wipe.h"
#include "questions/PasswordDialogue.h"
#include "questions/QuestionTable.h"
#include "questions/RunContext.h"
#include "screen/ColourScheme.h"
#include "screen/ErrorLine.h"
#include "screen/ScreenLayout.h"

namespace sx {
namespace {

constexpr int arrowColumn = 62;
constexpr int promptWidth = 78;
constexpr int longestAnswer = 15;  // "@" and fourteen characters

std::string_view promptText(PasswordStep step, bool masterMode) {
    switch (step) {
        case PasswordStep::oldPassword:
            return masterMode ? "  1st: Enter OLD master password? (c/r to keep OLD)"
                              : "  1st: Enter OLD unlock password? (c/r to keep OLD)";
        case PasswordStep::newPassword:
            return masterMode ? "  NEW Keyboard master password?  Min: 4 chars, Max: 14 chars"
                              : "  NEW Keyboard unlock password?  Min: 4 chars, Max: 14 chars";
        // Stands for the retype step. The loop in askPassword ends before an accepted or bypassed
        // step could be drawn.
        default:
            return "     And now re-type NEW keyboard password for verification";
    }
}

// The prompt of a step: its text, '►' in column 62, blanks through column 78.
void drawPrompt(Console& console, PasswordStep step, bool masterMode) {
    console.moveTo(layout::promptRow, 1);
    use(console, colours::prompt);
    console.print(promptText(step, masterMode));
    console.advanceTo(arrowColumn);
    console.print(std::string(1, cp437::arrowRight));
    console.advanceTo(promptWidth + 1);
}

// The fourteen squares are a fixed number, so the summary doesn't show how long the password is.
std::string summaryValue(PasswordStep end) {
    return end == PasswordStep::bypassed ? "(p/w bypassed)" : std::string(14, cp437::blackSquare);
}

}  // namespace

Asked askPassword(RunContext& run) {
    run.pane.showHelp(questionRow(QuestionId::password).help);
    PasswordDialogue dialogue(run.settings.password.value, run.modes.detailed);
    while (!dialogue.finished()) {
        drawPrompt(run.console, dialogue.step(), run.modes.master);
        run.console.moveTo(layout::promptRow, layout::passwordInputColumn);
        use(run.console, colours::input);
        std::optional<std::string> answer = run.editor.readLine(longestAnswer, true);
        if (!answer) {
            return Asked::exhausted;
        }
        // Set up before the "!" test, so that the abandoned return is covered as well as the
        // normal end of a pass.
        WipeOnExit wipeAnswer(*answer);
        // The last message stays up while the next answer is typed and goes once that answer has
        // been read.
        clearError(run.console);
        if (!answer->empty() && answer->front() == '!') {
            return Asked::abandoned;
        }
        if (auto message = dialogue.answer(*answer); !message.empty()) {
            showError(run.console, message);
        }
    }
    // A bypass also finishes the dialogue but must store nothing, so the step is tested again
    // here.
    if (dialogue.step() == PasswordStep::accepted) {
        changePassword(run.settings, dialogue.newPassword());
    }
    run.summary.addSummaryLine(questionRow(QuestionId::password).summary,
                               summaryValue(dialogue.step()));
    return Asked::settled;
}

}  // namespace sx
