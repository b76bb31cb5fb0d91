#pragma once

#include <string_view>

#include "questions/Verdict.h"
#include "settingsfile/FieldTable.h"

namespace sx {

// Each check takes the answer as typed (or the default text where an empty answer is
// validated); none of them touches the screen.
Verdict checkLockTimeout(std::string_view answer);
// lockTimeoutSecs: the lock time-out in force, which the warning must come before.
Verdict checkWarnTime(std::string_view answer, int lockTimeoutSecs);
Verdict checkBlankTime(std::string_view answer);
Verdict checkWarnBeep(std::string_view answer);
Verdict checkAlertBeep(std::string_view answer);
Verdict checkIdleTime(std::string_view answer);
// A choice field's: the first letter of either word, in either case, gives its value.
Verdict checkChoice(std::string_view answer, FieldId field);
Verdict checkPopup(std::string_view answer);
Verdict checkClock(std::string_view answer);
Verdict checkMultiplex(std::string_view answer);
Verdict checkPopupPos(std::string_view answer);
Verdict checkHotkey(std::string_view answer);

}  // namespace sx
