#pragma once

#include <string>
#include <utility>
#include <vector>

#include "questions/Modes.h"
#include "questions/QuestionId.h"

namespace sx::test {

// A named question and the keys typed at it before its Enter.
using NamedAnswer = std::pair<QuestionId, std::string>;

// The keys of a whole run of the modes' order: Enter at the file question, then at each
// question of the order its named answer and Enter, or Enter alone; the questions listed as
// not asked (the run skips them on the answers given) get nothing. A password answer that
// takes more than one line names them all, joined by "\r".
std::string answerKeys(const Modes& modes, const std::vector<NamedAnswer>& named = {},
                       const std::vector<QuestionId>& notAsked = {});

// The questions of the modes' order that the answers do not name, for a test whose answers
// must cover every question, so that a new question fails it by name.
std::vector<QuestionId> unnamed(const Modes& modes, const std::vector<NamedAnswer>& named);

// The answers of an "-all" run that gives every setting a new value: lock 10:00, password
// "abcd" (none stored before), warning 09:30 of 6 ticks, pop-up on at 07:20, blanking 02:00,
// no advisory tone, hotkey RC, idle time 3, multiplex D0, the hard clock; and its keys.
std::vector<NamedAnswer> everySettingChangedAnswers();
std::string everySettingChangedKeys();

// The answers of an "-all" run that the DOS program, the web page and the pseudo-terminal
// are compared on: refused answers on the way (a lock time-out past its range, a password
// typed with a Backspace), and every other setting changed but for the advisory tone.
std::vector<NamedAnswer> allRunAnswers();

}  // namespace sx::test
