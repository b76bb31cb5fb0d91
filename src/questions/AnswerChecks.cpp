/*
 * Turns typed answers into verdicts: a refusal carries the message to show, an acceptance a
 * number, a row and column, or a text in its settled form. The checks keep no state; limits come
 * from the field table or from constants here. Each one tests the characters before it converts
 * them, because the conversion helpers trust their input, and tests the range last. That order
 * also decides which message an answer with several mistakes gets.
 */
#include "questions/AnswerChecks.h"

#include <algorithm>

#include "questions/DefaultTexts.h"
#include "questions/LetterCase.h"
#include "settingsfile/FieldTable.h"
#include "settingsfile/HotkeyNames.h"

namespace sx {
namespace {

constexpr std::string_view timeCharactersA =
    "Error: a. Illegal characters specified for time.  Format (nn:nn).";
constexpr std::string_view timeCharactersB =
    "Error: b. Illegal characters specified for time.  Format (nn:nn).";
constexpr std::string_view minutesRange = "Error:  Minutes must be between 00 and 59.";
constexpr std::string_view secondsRange = "Error:  Seconds must be between 00 and 59.";
constexpr std::string_view numericalTime =
    "Error:  Illegal characters specified for time.  Data must be numerical.";
// A char array and not a string_view, because the message builders initialise a std::string from
// it with `=`, which a string_view does not allow.
constexpr char timeMustBe[] = "Error:  Time must be ";
constexpr char offOr[] = "00:00 (to disable) or ";
constexpr std::string_view warnTimeOffOnly = "00:00 (to disable) as the lock timeout is below ";
constexpr std::string_view warnBeepRange = "Error:  Time must be between 1 and 16 ticks.";
constexpr std::string_view alertBeepRange =
    "Error:  Time must be 0 (to disable) or between 1 and 18 ticks.";
constexpr std::string_view numericalIdle =
    "Error:  Illegal character specified for time.  Data must be numerical.";
constexpr std::string_view hexInterrupt =
    "Error:  Illegal characters specified for interrupt.  Data must be hexadecmal.";
constexpr std::string_view numericalCorner =
    "Error:  Illegal characters specified for row/col.  Data must be numerical.";
constexpr std::string_view cornerRange = "Error:  Row must be 01-21, Col must be 01-57.";
constexpr std::string_view hotkeyLength =
    "Error:  Must specify between 2 and 4 'LRshift/ctrl/alt' keys.";
constexpr std::string_view hotkeyLetters =
    "Error:  Illegal char specified for 'LRshift/ctrl/alt' key.";
constexpr std::string_view hotkeyRepeated =
    "Error:  Each 'LRshift/ctrl/alt' key may be specified only once.";

// The message is what sets a refusal apart: `accept` leaves it empty.
Verdict refuse(std::string_view message) {
    return Verdict{std::string(message), 0, {}, {}};
}
Verdict accept(int value) {
    return Verdict{{}, value, {}, {}};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The character at a 1-based position, or NUL when the answer is shorter.
char characterAt(std::string_view answer, std::size_t position) {
    // Positions start at 1; 0 would index before the text. The NUL for a missing character is no
    // digit, letter or colon, so short answers fail the callers' tests without a length check of
    // their own.
    return position <= answer.size() ? answer[position - 1] : '\0';
}

bool allDigits(std::string_view text) {
    // True for an empty text as well, so a caller that needs a digit must test for that itself.
    return std::all_of(text.begin(), text.end(), isDigit);
}

// A run of digits as a number; an empty run is 0.
int decimalOf(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        // Expects digits only: "45" goes 4, then 4 * 10 + 5 = 45.
        value = value * 10 + (c - '0');
    }
    return value;
}

// Characters 1, 2, 4 and 5 of a time answer, which must all be present and digits.
bool timeDigitsPresent(std::string_view answer) {
    return isDigit(characterAt(answer, 1)) && isDigit(characterAt(answer, 2)) &&
           isDigit(characterAt(answer, 4)) && isDigit(characterAt(answer, 5));
}

int minutesOf(std::string_view answer) {
    return decimalOf(answer.substr(0, 2));
}
int secondsOf(std::string_view answer) {
    // substr throws when the answer has fewer than 3 characters, so `timeDigitsPresent` must have
    // passed first.
    return decimalOf(answer.substr(3, 2));
}

const TimeRange& rangeOf(FieldId field) {
    return fieldRow(field).range;
}

// "Error:  Time must be between FIRST and LAST" and `end`, with "00:00 (to disable) or "
// before "between" where the time may be off.
std::string rangeMessage(bool offAllowed, const std::string& first, const std::string& last,
                         std::string_view end) {
    std::string text = timeMustBe;
    if (offAllowed) {
        text += offOr;
    }
    text += "between ";
    text += first;
    text += " and ";
    text += last;
    text += end;
    return text;
}

// The checks that the lock and blanking times share; the range message ends in `end`.
Verdict checkMinutesAndSeconds(std::string_view answer, const TimeRange& range,
                               std::string_view end) {
    if (!timeDigitsPresent(answer)) {
        return refuse(timeCharactersA);
    }
    if (characterAt(answer, 3) != ':') {
        return refuse(timeCharactersB);
    }
    if (minutesOf(answer) > 59) {
        return refuse(minutesRange);
    }
    if (secondsOf(answer) > 59) {
        return refuse(secondsRange);
    }
    // "05:30" gives 5 * 60 + 30 = 330 seconds, the unit of the table's limits.
    int total = minutesOf(answer) * 60 + secondsOf(answer);
    // Zero is tested apart because it may lie below the shortest time and still be valid as "off".
    bool inRange =
        (total >= range.shortest && total <= range.longest) || (range.offAllowed && total == 0);
    return inRange ? accept(total)
                   : refuse(rangeMessage(range.offAllowed, timeText(range.shortest),
                                         timeText(range.longest), end));
}

std::string warnTimeRange(const TimeRange& range, int lockTimeoutSecs) {
    // The warning has to come before the lock, so the longest time offered is one second less than
    // the time-out: with a shortest time of 30 and a time-out of 120, the message names 30 and 119
    // seconds.
    if (lockTimeoutSecs > range.shortest) {
        return rangeMessage(range.offAllowed, timeText(range.shortest),
                            timeText(lockTimeoutSecs - 1), ".");
    }
    // No warning time fits here. The message names the smallest time-out that would leave room for
    // one: with a shortest time of 30 that is 31, which admits exactly 30.
    std::string text = timeMustBe;
    text += warnTimeOffOnly;
    text += timeText(range.shortest + 1);
    text += ".";
    return text;
}

// One or two digits forming a number from lowest to highest.
Verdict checkTicks(std::string_view answer, int lowest, int highest,
                   std::string_view rangeMessage) {
    // The test for an empty answer matters: it would pass `allDigits` and convert to 0, which
    // `checkAlertBeep` accepts as off.
    if (answer.empty() || !allDigits(answer)) {
        return refuse(numericalTime);
    }
    int value = decimalOf(answer);
    // `rangeMessage` is the parameter here; it hides the function of the same name.
    return value >= lowest && value <= highest ? accept(value) : refuse(rangeMessage);
}

int hexDigitValue(char c) {
    // Letters must be lower case already, as `checkMultiplex` makes them: 'c' gives 12 and 'f' 15.
    return isDigit(c) ? c - '0' : c - 'a' + 10;
}

}  // namespace

Verdict checkLockTimeout(std::string_view answer) {
    return checkMinutesAndSeconds(answer, rangeOf(FieldId::lockTimeout), ".");
}

// Its range message has no full stop.
Verdict checkBlankTime(std::string_view answer) {
    return checkMinutesAndSeconds(answer, rangeOf(FieldId::blankTime), "");
}

Verdict checkWarnTime(std::string_view answer, int lockTimeoutSecs) {
    if (!timeDigitsPresent(answer)) {
        return refuse(numericalTime);
    }
    const TimeRange& range = rangeOf(FieldId::warnTime);
    int total = minutesOf(answer) * 60 + secondsOf(answer);
    // The upper limit is the time-out in force, not the table's longest time, and it is exclusive:
    // with a time-out of 120, 119 passes and 120 is refused. Where off is allowed, 0 passes
    // whatever the time-out.
    if ((range.offAllowed && total == 0) || (total >= range.shortest && total < lockTimeoutSecs)) {
        return accept(total);
    }
    return refuse(warnTimeRange(range, lockTimeoutSecs));
}

Verdict checkWarnBeep(std::string_view answer) {
    // The limits are also spelled out in the message text, so the two must be changed together;
    // the same holds for the alert beep.
    return checkTicks(answer, 1, 16, warnBeepRange);
}

Verdict checkAlertBeep(std::string_view answer) {
    return checkTicks(answer, 0, 18, alertBeepRange);
}

Verdict checkIdleTime(std::string_view answer) {
    // Exactly one digit is taken, so "05" is refused as a bad character and not as out of range.
    if (answer.size() != 1 || !isDigit(answer[0])) {
        return refuse(numericalIdle);
    }
    const TimeRange& range = rangeOf(FieldId::idleTime);
    int value = decimalOf(answer);
    if (value >= range.shortest && value <= range.longest) {
        return accept(value);
    }
    return refuse(rangeMessage(false, std::to_string(range.shortest), std::to_string(range.longest),
                               " seconds."));
}

Verdict checkChoice(std::string_view answer, FieldId field) {
    const Choice& choice = fieldRow(field).choice;
    char first = lowerCased(characterAt(answer, 1));
    for (int i = 0; i < 2; ++i) {
        // An empty answer yields NUL, which must not match. The answer's letter is in lower case,
        // so the table's words have to begin in lower case too. The verdict carries the whole
        // word: where the words are yes and no, "N" is settled as "no".
        if (first != '\0' && first == choice.words[i][0]) {
            return Verdict{{}, choice.values[i], {}, std::string(choice.words[i])};
        }
    }
    std::string message = "Error:  Illegal response.  Must be ";  // "Y)es or N)o."
    for (int i = 0; i < 2; ++i) {
        std::string_view word = choice.words[i];
        message += upperCased(word[0]);
        message += ')';
        message.append(word.substr(1));
        message.append(i == 0 ? " or " : ".");
    }
    return refuse(message);
}

Verdict checkPopup(std::string_view answer) {
    return checkChoice(answer, FieldId::popup);
}

Verdict checkClock(std::string_view answer) {
    return checkChoice(answer, FieldId::clockVector);
}

Verdict checkMultiplex(std::string_view answer) {
    // Lower case first, so that the letter ranges and `hexDigitValue` need one case: "D7" becomes
    // "d7", then 16 * 13 + 7 = 215, which is D7h.
    std::string source = lowerCased(answer);
    char high = characterAt(source, 1);
    char low = characterAt(source, 2);
    bool highOk = high >= 'c' && high <= 'f';
    bool lowOk = isDigit(low) || (low >= 'a' && low <= 'f');
    if (!highOk || !lowOk) {
        return refuse(hexInterrupt);
    }
    // A first digit of C-F always gives C0h-FFh, the range of multiplex numbers.
    return accept(16 * hexDigitValue(high) + hexDigitValue(low));
}

Verdict checkPopupPos(std::string_view answer) {
    for (std::size_t i = 0; i < answer.size(); ++i) {
        // Index 2 is the place of the separator between row and column: "05,12" gives row 5,
        // column 12.
        if (i != 2 && !isDigit(answer[i])) {
            return refuse(numericalCorner);
        }
    }
    int row = decimalOf(answer.substr(0, 2));
    // Without the size test, substr would throw on an answer shorter than 3 characters. A missing
    // column becomes 0, which the range test refuses; an empty answer ends there too, with row 0.
    int column = answer.size() > 3 ? decimalOf(answer.substr(3, 2)) : 0;
    if (row < 1 || row > 21 || column < 1 || column > 57) {
        return refuse(cornerRange);
    }
    return Verdict{{}, 0, {row, column}, {}};
}

Verdict checkHotkey(std::string_view answer) {
    std::string letters = upperCased(answer);
    if (letters.size() < 2 || letters.size() > 4) {
        return refuse(hotkeyLength);
    }
    // Sorting gives each set of keys one spelling, which the lookup and the verdict both use:
    // "rla" becomes "ALR".
    std::sort(letters.begin(), letters.end());
    if (letters.find_first_not_of("LRCA") != std::string::npos) {
        return refuse(hotkeyLetters);
    }
    int mask = hotkeyMaskFor(letters);
    // A mask of 0 is reported as a repeated letter, so length and letters must have been checked
    // before, or the message would give the wrong reason.
    if (mask == 0) {
        return refuse(hotkeyRepeated);
    }
    return Verdict{{}, mask, {}, letters};
}

}  // namespace sx
