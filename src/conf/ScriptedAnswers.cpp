#include "conf/ScriptedAnswers.h"

#include "platform/Wipe.h"
#include "questions/QuestionCycle.h"
#include "questions/QuestionOrder.h"
#include "questions/QuestionTable.h"
#include "settingsfile/Modes.h"

namespace sx {
namespace {

std::string typedAnswer(QuestionId id, const TypedAnswers& answers) {
    auto typed = answers.find(id);
    return typed == answers.end() ? std::string() : typed->second;
}

// One question of the ask-validate cycle, answered once. An answer longer than the field or
// beginning with "!" could not be typed as an answer at all.
std::optional<Refusal> ask(QuestionId id, const TypedAnswers& answers, SettingsBlock& settings) {
    const QuestionRow& question = questionRow(id);
    std::string answer = typedAnswer(id, answers);
    if (answer.size() > static_cast<std::size_t>(question.maxLength)) {
        return Refusal{id, "longer than the " + std::to_string(question.maxLength) +
                               " characters its field takes"};
    }
    if (!answer.empty() && answer.front() == '!') {
        return Refusal{id, "\"!\" would abandon the run"};
    }
    SettledAnswer settled = settleAnswer(question, answer, settings);
    if (!settled.settled()) {
        return Refusal{id, settled.message};
    }
    return std::nullopt;
}

// Why a question that the run skips at its turn could not have been answered.
const char* skipReason(QuestionId id) {
    switch (id) {
        case QuestionId::warnBeep:
            return "not asked while the timeout warning is off (warn 00:00)";
        case QuestionId::popupPos:
            return "not asked when the pop-up window is switched off (popup=no)";
        default:
            return "not asked in this run";
    }
}

// A question that the run skips; naming it is refused, since its answer could not be typed.
std::optional<Refusal> skip(QuestionId id, const TypedAnswers& answers) {
    if (!typedAnswer(id, answers).empty()) {
        return Refusal{id, skipReason(id)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> answerQuestions(const TypedAnswers& answers, bool detailed,
                                       SettingsBlock& settings) {
    for (QuestionId id : questionOrder(Modes{detailed, false})) {
        if (id == QuestionId::password) {
            // Answered last, by answerPassword: no other question depends on it, and a
            // refused value is told before a password is asked for.
            continue;
        }
        std::optional<Refusal> refusal =
            askedAtItsTurn(id, settings) ? ask(id, answers, settings) : skip(id, answers);
        if (refusal) {
            return refusal;
        }
    }
    return std::nullopt;
}

std::optional<std::string> answerPassword(PasswordLines& lines, bool detailed,
                                          SettingsBlock& settings) {
    PasswordDialogue dialogue(settings.password.value, detailed);
    while (!dialogue.finished()) {
        std::optional<std::string> line = lines.next(dialogue.step());
        if (!line) {
            return "no answer on standard input";
        }
        WipeOnExit wipeLine(*line);
        if (!line->empty() && line->front() == '!') {
            return "abandoned with \"!\"; nothing is written";
        }
        if (auto message = dialogue.answer(*line); !message.empty()) {
            return std::string(message);
        }
    }
    if (dialogue.step() == PasswordStep::accepted) {
        changePassword(settings, dialogue.newPassword());
    }
    return std::nullopt;
}

}  // namespace sx
