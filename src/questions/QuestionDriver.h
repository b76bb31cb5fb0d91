#pragma once

#include <span>
#include <string_view>

#include "questions/AnswerSource.h"
#include "questions/Asked.h"
#include "questions/Modes.h"
#include "questions/QuestionId.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// Whether an answer abandons the run: it begins with "!".
bool abandons(std::string_view answer);

// Asks a cycle question until an answer is kept or accepted, and stores it.
Asked askQuestion(const QuestionRow& question, SettingsBlock& settings, AnswerSource& source);

// The password dialogue on the stored password; with "-all" "$" skips it when none is
// stored. An accepted password is stored as changed.
Asked askPassword(const Modes& modes, SettingsBlock& settings, AnswerSource& source);

// The questions of an order, each at its turn (see askedAtItsTurn), until one ends the run.
// When all are settled, a new lock time-out brings its warning time where the order did not
// ask for one.
Asked askQuestions(std::span<const QuestionId> order, const Modes& modes, SettingsBlock& settings,
                   AnswerSource& source);

}  // namespace sx
