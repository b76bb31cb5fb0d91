#include "conf/ScriptedAnswers.h"

#include <vector>

#include "questions/Modes.h"
#include "questions/QuestionDriver.h"
#include "questions/QuestionTable.h"

namespace sx {
namespace {

std::string typedAnswer(QuestionId id, const TypedAnswers& answers) {
    auto typed = answers.find(id);
    return typed == answers.end() ? std::string() : typed->second;
}

// The answers of a script: each question gets its typed answer once (Enter when not named),
// the password dialogue its lines. The first refusal stops the run and is kept.
class Script : public AnswerSource {
public:
    Script(const TypedAnswers& answers, PasswordLines* lines) : answers_(answers), lines_(lines) {}

    void begin(const QuestionRow& question) override { current_ = question.id; }
    // An answer longer than the field could not be typed at all.
    std::optional<std::string> answer(const QuestionRow& question, std::string_view) override {
        std::string typed = typedAnswer(question.id, answers_);
        if (typed.size() > static_cast<std::size_t>(question.maxLength)) {
            int length = question.maxLength;
            return refuse("longer than the " + std::to_string(length) +
                          (length == 1 ? " character" : " characters") + " its field takes");
        }
        return typed;
    }
    std::optional<SecretText> passwordAnswer(PasswordStep step) override {
        std::optional<SecretText> line;
        if (lines_ != nullptr) {
            line = lines_->next(step);
        }
        if (!line) {
            return refuse("no answer on standard input");
        }
        return line;
    }
    bool refused(std::string_view message) override {
        refuse(std::string(message));
        return false;
    }
    void settled(const QuestionRow&, std::string_view) override {}
    // Naming a question that the run skips is refused, since its answer could not be typed.
    bool skipped(const QuestionRow& question) override {
        if (typedAnswer(question.id, answers_).empty()) {
            return true;
        }
        current_ = question.id;
        refuse(std::string(question.notAskedReason));
        return false;
    }

    // Why the script ended the run early; `abandonMessage` when an answer began with "!".
    Refusal refusal(Asked asked, std::string_view abandonMessage) const {
        return asked == Asked::abandoned ? Refusal{current_, std::string(abandonMessage)}
                                         : *refusal_;
    }

private:
    std::nullopt_t refuse(std::string message) {
        refusal_ = Refusal{current_, std::move(message)};
        return std::nullopt;
    }

    const TypedAnswers& answers_;
    PasswordLines* lines_;
    QuestionId current_ = QuestionId::fileName;
    std::optional<Refusal> refusal_;
};

}  // namespace

std::optional<Refusal> answerQuestions(const TypedAnswers& answers, const Modes& modes,
                                       SettingsBlock& settings) {
    // The password is answered last, by answerPassword: no other question depends on it, and a
    // refused value is told before a password is asked for.
    std::vector<QuestionId> order;
    for (QuestionId id : questionOrder(modes)) {
        if (id != QuestionId::password) {
            order.push_back(id);
        }
    }
    Script script(answers, nullptr);
    Asked asked = askQuestions(order, modes, settings, script);
    if (asked == Asked::settled) {
        return std::nullopt;
    }
    return script.refusal(asked, "\"!\" would abandon the run");
}

std::optional<std::string> answerPassword(PasswordLines& lines, const Modes& modes,
                                          SettingsBlock& settings) {
    const TypedAnswers none;
    Script script(none, &lines);
    Asked asked = askPassword(modes, settings, script);
    if (asked == Asked::settled) {
        return std::nullopt;
    }
    return script.refusal(asked, "abandoned with \"!\"; nothing is written").message;
}

}  // namespace sx
