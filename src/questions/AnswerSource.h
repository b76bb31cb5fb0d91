#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/SecretText.h"
#include "questions/PasswordStep.h"

namespace sx {

struct QuestionRow;

// Where the question driver takes its answers from and tells what became of them: the keys
// typed on the screen, or a script (sxconf set).
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // A question's turn has come.
    virtual void begin(const QuestionRow& question) = 0;
    // The answer to a cycle question whose prompt shows `defaultText`; nothing when no answer
    // will come.
    virtual std::optional<std::string> answer(const QuestionRow& question,
                                              std::string_view defaultText) = 0;
    // The answer at a step of the password dialogue; nothing when no answer will come.
    virtual std::optional<SecretText> passwordAnswer(PasswordStep step) = 0;
    // The answer was refused with `message`; true to ask again.
    virtual bool refused(std::string_view message) = 0;
    // The question is settled; `summary` is what the summary panel lists for it.
    virtual void settled(const QuestionRow& question, std::string_view summary) = 0;
    // A question of the order that is not asked at its turn; true to go on.
    virtual bool skipped(const QuestionRow& question) = 0;
};

}  // namespace sx
