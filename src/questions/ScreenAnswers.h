#pragma once

#include "platform/Announcer.h"
#include "platform/Console.h"
#include "questions/AnswerSource.h"
#include "screen/HelpPane.h"
#include "screen/LineEditor.h"
#include "screen/SummaryPanel.h"

namespace sx {

// Answers typed on the screen: each question shows its help page and its prompt, reads a line
// in the field, shows a refusal on the error line and lists the settled answer in the summary.
class ScreenAnswers : public AnswerSource {
public:
    // masterMode: the password prompts name the master password.
    ScreenAnswers(Console& console, LineEditor& editor, HelpPane& pane, SummaryPanel& summary,
                  bool masterMode, Announcements announcements = {})
        : console_(console),
          editor_(editor),
          pane_(pane),
          summary_(summary),
          masterMode_(masterMode),
          announcements_(announcements) {}

    void begin(const QuestionRow& question) override;
    std::optional<std::string> answer(const QuestionRow& question,
                                      std::string_view defaultText) override;
    std::optional<SecretText> passwordAnswer(PasswordStep step) override;
    bool refused(std::string_view message) override;
    void settled(const QuestionRow& question, std::string_view summary) override;
    bool skipped(const QuestionRow&) override { return true; }

private:
    void drawPrompt(const QuestionRow& question, std::string_view defaultText);
    void drawPasswordPrompt(PasswordStep step);
    std::optional<SecretText> readField(int column, int maxLength, bool masked);

    Console& console_;
    LineEditor& editor_;
    HelpPane& pane_;
    SummaryPanel& summary_;
    bool masterMode_;
    [[no_unique_address]] Announcements announcements_;
};

}  // namespace sx
