#include "conf/ScriptedAnswers.h"

#include "platform/Wipe.h"
#include "questions/QuestionTable.h"

namespace sx {
namespace {

std::string typedAnswer(QuestionId id, const TypedAnswers& answers) {
    auto typed = answers.find(id);
    return typed == answers.end() ? std::string() : typed->second;
}

// One question of the ask-validate cycle, answered once. An answer longer than the field or
// beginning with "!" could not be typed as an answer at all.
std::optional<Refusal> ask(QuestionId id, const TypedAnswers& answers, SettingsBlock& settings) {
    const QuestionParams& question = questionParams(id);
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

// A question that the run skips; naming it is refused, since its answer could not be typed.
std::optional<Refusal> skip(QuestionId id, const TypedAnswers& answers, const char* reason) {
    if (!typedAnswer(id, answers).empty()) {
        return Refusal{id, reason};
    }
    return std::nullopt;
}

std::optional<Refusal> askDetailed(const TypedAnswers& answers, SettingsBlock& s) {
    std::optional<Refusal> refusal = ask(QuestionId::warnTime, answers, s);
    if (!refusal) {
        refusal = s.warnTimeSecs != 0
                      ? ask(QuestionId::warnBeep, answers, s)
                      : skip(QuestionId::warnBeep, answers,
                             "not asked while the timeout warning is off (warn 00:00)");
    }
    if (!refusal) {
        refusal = ask(QuestionId::popup, answers, s);
    }
    if (!refusal) {
        refusal = s.popupAnswer != "no"
                      ? ask(QuestionId::popupPos, answers, s)
                      : skip(QuestionId::popupPos, answers,
                             "not asked when the pop-up window is switched off (popup=no)");
    }
    for (QuestionId id : {QuestionId::blankTime, QuestionId::alertBeep, QuestionId::hotkey,
                          QuestionId::idleTime, QuestionId::multiplex, QuestionId::clock}) {
        if (!refusal) {
            refusal = ask(id, answers, s);
        }
    }
    return refusal;
}

}  // namespace

std::optional<Refusal> answerQuestions(const TypedAnswers& answers, bool detailed,
                                       SettingsBlock& settings) {
    std::optional<Refusal> refusal = ask(QuestionId::lockTimeout, answers, settings);
    if (!refusal && detailed) {
        refusal = askDetailed(answers, settings);
    }
    return refusal;
}

std::optional<std::string> answerPassword(PasswordLines& lines, bool detailed,
                                          SettingsBlock& settings) {
    PasswordDialogue dialogue(settings.currentPassword, detailed);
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
        settings.newPassword = dialogue.newPassword();
        settings.passwordChanged = true;
    }
    return std::nullopt;
}

}  // namespace sx
