#include "questions/QuestionDriver.h"

#include "platform/Cp437.h"
#include "questions/DerivedWarnTime.h"
#include "questions/PasswordDialogue.h"
#include "questions/QuestionCycle.h"
#include "questions/QuestionTable.h"

namespace sx {
namespace {

std::string passwordSummary(PasswordStep end) {
    return end == PasswordStep::bypassed ? "(p/w bypassed)" : std::string(14, cp437::blackSquare);
}

}  // namespace

bool abandons(std::string_view answer) {
    return !answer.empty() && answer.front() == '!';
}

Asked askQuestion(const QuestionRow& question, SettingsBlock& settings, AnswerSource& source) {
    source.begin(question);
    const std::string defaultText = question.defaultText(settings);  // a refusal stores nothing
    for (;;) {
        std::optional<std::string> answer = source.answer(question, defaultText);
        if (!answer) {
            return Asked::exhausted;
        }
        if (abandons(*answer)) {
            return Asked::abandoned;
        }
        SettledAnswer settled = settleAnswer(question, *answer, defaultText, settings);
        if (settled.settled()) {
            source.settled(question, settled.summaryText);
            return Asked::settled;
        }
        if (!source.refused(settled.message)) {
            return Asked::stopped;
        }
    }
}

Asked askPassword(const Modes& modes, SettingsBlock& settings, AnswerSource& source) {
    const QuestionRow& question = questionRow(QuestionId::password);
    source.begin(question);
    PasswordDialogue dialogue(settings.password.value.copy(), modes.all);
    while (!dialogue.finished()) {
        std::optional<SecretText> answer = source.passwordAnswer(dialogue.step());
        if (!answer) {
            return Asked::exhausted;
        }
        if (abandons(answer->view())) {
            return Asked::abandoned;
        }
        std::string_view message = dialogue.answer(*answer);
        if (!message.empty() && !source.refused(message)) {
            return Asked::stopped;
        }
    }
    if (dialogue.step() == PasswordStep::accepted) {
        changePassword(settings, dialogue.newPassword());
    }
    source.settled(question, passwordSummary(dialogue.step()));
    return Asked::settled;
}

Asked askQuestions(std::span<const QuestionId> order, const Modes& modes, SettingsBlock& settings,
                   AnswerSource& source) {
    for (QuestionId id : order) {
        const QuestionRow& question = questionRow(id);
        Asked asked = Asked::settled;
        if (!askedAtItsTurn(id, settings)) {
            asked = source.skipped(question) ? Asked::settled : Asked::stopped;
        } else if (id == QuestionId::password) {
            asked = askPassword(modes, settings, source);
        } else {
            asked = askQuestion(question, settings, source);
        }
        if (asked != Asked::settled) {
            return asked;
        }
    }
    deriveUnaskedWarnTime(order, settings);
    return Asked::settled;
}

}  // namespace sx
