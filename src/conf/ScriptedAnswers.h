#pragma once

#include <map>
#include <optional>
#include <string>

#include "questions/Modes.h"
#include "questions/PasswordStep.h"
#include "questions/QuestionId.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// The answers a script gives in place of the dialogue: for each question named, the text typed
// at its prompt; every other question gets Enter.
using TypedAnswers = std::map<QuestionId, std::string>;

// Why the answers cannot be taken: the question and the message it shows (or, for a named
// question that the run would not ask, why not).
struct Refusal {
    QuestionId question;
    std::string message;
};

// Asks the questions of a run of the modes on the settings, without the
// password: each gets its typed answer or Enter, under the same checks and empty-answer rules
// as on the screen, in the same order, so that later questions see earlier answers. Stops at
// the first refused answer; the settings are then partly answered and must not be written.
std::optional<Refusal> answerQuestions(const TypedAnswers& answers, const Modes& modes,
                                       SettingsBlock& settings);

// Where the password dialogue's answers come from, one line per prompt.
class PasswordLines {
public:
    virtual ~PasswordLines() = default;
    // The answer for the step, or nothing when there is none.
    virtual std::optional<SecretText> next(PasswordStep step) = 0;
};

// Runs the password dialogue on the lines; with "-all" "$" skips the password when
// none is stored. An accepted password is stored in settings.password, marked changed;
// otherwise returns the message of the first refused line.
std::optional<std::string> answerPassword(PasswordLines& lines, const Modes& modes,
                                          SettingsBlock& settings);

}  // namespace sx
