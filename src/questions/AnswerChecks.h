#pragma once

#include <string>
#include <string_view>

namespace sx {

// The outcome of a question's checks, run in their fixed order: the accepted value, or the
// message of the first check that failed.
struct Verdict {
    std::string message;  // empty when the answer is accepted
    int value = 0;        // the number read from the answer (a pop-up corner's row)
    int column = 0;       // a pop-up corner's column
    std::string text;     // the normalised answer where a question makes one ("yes", "AL")

    bool accepted() const { return message.empty(); }
};

// Each check takes the answer as typed (or the default text where an empty answer is
// validated); none of them touches the screen.
Verdict checkLockTimeout(std::string_view answer);
// lockTimeoutSecs: the lock time-out in force, which the warning must come before.
Verdict checkWarnTime(std::string_view answer, int lockTimeoutSecs);
Verdict checkBlankTime(std::string_view answer);
Verdict checkWarnBeep(std::string_view answer);
Verdict checkAlertBeep(std::string_view answer);
Verdict checkIdleTime(std::string_view answer);
Verdict checkPopup(std::string_view answer);
Verdict checkClock(std::string_view answer);
Verdict checkMultiplex(std::string_view answer);
Verdict checkPopupPos(std::string_view answer);
Verdict checkHotkey(std::string_view answer);

}  // namespace sx
