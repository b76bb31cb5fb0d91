#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "questions/Modes.h"
#include "questions/QuestionId.h"

namespace sx::test {

// A named question and the keys typed at it before its Enter.
using NamedAnswer = std::pair<QuestionId, std::string>;

// The keys of a whole run of the modes' order: Enter at the file question, then at each
// question of the order its named answer and Enter, or Enter alone; the questions listed as
// not asked (the run skips them on the answers given) get nothing. A password answer that
// takes more than one line names them all, joined by "\r".
std::string answerKeys(const Modes& modes, std::initializer_list<NamedAnswer> named = {},
                       std::initializer_list<QuestionId> notAsked = {});

// The keys of an "-all" run that gives every setting a new value: lock 10:00, password "abcd"
// (none stored before), warning 09:30 of 6 ticks, pop-up on at 07:20, blanking 02:00, no
// advisory tone, hotkey RC, idle time 3, multiplex D0, the hard clock.
std::string everySettingChangedKeys();

}  // namespace sx::test
