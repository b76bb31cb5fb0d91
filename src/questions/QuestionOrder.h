#pragma once

#include <span>

#include "questions/QuestionId.h"
#include "settingsfile/Modes.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// The questions of a mode, in the order they are asked. QuestionId::password stands among
// them but is no cycle question: it is asked by the password dialogue.
std::span<const QuestionId> questionOrder(const Modes& modes);

// Whether a question of the order is asked when its turn comes, on the answers settled so far:
// QWarnBeep only while a warning time is set, QPopupPos unless the pop-up was answered "no".
// Test it at the question's turn, after every earlier question has been settled.
bool askedAtItsTurn(QuestionId id, const SettingsBlock& settings);

}  // namespace sx
