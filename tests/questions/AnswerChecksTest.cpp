#include "questions/AnswerChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "questions/DefaultTexts.h"
#include "questions/QuestionTable.h"

namespace sx {
namespace {

using Check = Verdict (*)(std::string_view);

// checkWarnTime also needs the lock time-out, so these wrappers fix it to fit the one-argument
// Check type. The highest warn time is one second less than the time-out: 30 gives 00:29.
Verdict warnTimeBelow30(std::string_view answer) {
    return checkWarnTime(answer, 30);
}
Verdict warnTimeBelow6(std::string_view answer) {
    // The narrowest range that still has a value in it: both its ends are 00:05.
    return checkWarnTime(answer, 6);
}
Verdict warnTimeBelow76(std::string_view answer) {
    // The upper end, 75 seconds, passes a minute, so the message has to write it as 01:15 and not
    // as 00:75.
    return checkWarnTime(answer, 76);
}

// The a and b texts tell two failures apart: a is for a wrong length or a character that should be
// a digit, b for a wrong separator between valid digits.
constexpr const char* timeA = "Error: a. Illegal characters specified for time.  Format (nn:nn).";
constexpr const char* timeB = "Error: b. Illegal characters specified for time.  Format (nn:nn).";
constexpr const char* minutes = "Error:  Minutes must be between 00 and 59.";
constexpr const char* seconds = "Error:  Seconds must be between 00 and 59.";
constexpr const char* lockRange = "Error:  Time must be between 00:06 and 59:59.";
constexpr const char* blankRange =
    "Error:  Time must be 00:00 (to disable) or between 00:06 and 59:59";
constexpr const char* numerical =
    "Error:  Illegal characters specified for time.  Data must be numerical.";
constexpr const char* warnRange30 =
    "Error:  Time must be 00:00 (to disable) or between 00:05 and 00:29.";
constexpr const char* hexMessage =
    "Error:  Illegal characters specified for interrupt.  Data must be hexadecmal.";
constexpr const char* cornerChars =
    "Error:  Illegal characters specified for row/col.  Data must be numerical.";
constexpr const char* cornerRange = "Error:  Row must be 01-21, Col must be 01-57.";
constexpr const char* hotkeyLength =
    "Error:  Must specify between 2 and 4 'LRshift/ctrl/alt' keys.";
constexpr const char* hotkeyChar = "Error:  Illegal char specified for 'LRshift/ctrl/alt' key.";

struct Refusal {
    // Only labels a failure. The function in check decides which question is tested.
    const char* question;
    Check check;
    const char* answer;
    const char* message;
};

const Refusal refusals[] = {
    {"lock", checkLockTimeout, "9:05", timeA},
    {"lock", checkLockTimeout, "09.05", timeB},
    {"lock", checkLockTimeout, "0905", timeA},
    {"lock", checkLockTimeout, "12x4y", timeA},
    {"lock", checkLockTimeout, "0", timeA},
    {"lock", checkLockTimeout, "60:00", minutes},
    {"lock", checkLockTimeout, "60:60", minutes},
    {"lock", checkLockTimeout, "00:60", seconds},
    {"lock", checkLockTimeout, "00:05", lockRange},
    {"lock", checkLockTimeout, "00:00", lockRange},
    {"blank", checkBlankTime, "9:05", timeA},
    {"blank", checkBlankTime, "09-05", timeB},
    {"blank", checkBlankTime, "99:00", minutes},
    {"blank", checkBlankTime, "00:99", seconds},
    {"blank", checkBlankTime, "00:01", blankRange},
    {"blank", checkBlankTime, "00:03", blankRange},
    {"blank", checkBlankTime, "00:05", blankRange},
    {"warn", warnTimeBelow30, "0:20", numerical},
    {"warn", warnTimeBelow30, "00:2", numerical},
    {"warn", warnTimeBelow30, "00:30", warnRange30},
    {"warn", warnTimeBelow30, "00:04", warnRange30},
    {"warn", warnTimeBelow30, "00:01", warnRange30},
    {"warn", warnTimeBelow30, "59:59", warnRange30},
    {"warn", warnTimeBelow6, "00:06",
     "Error:  Time must be 00:00 (to disable) or between 00:05 and 00:05."},
    {"warn", warnTimeBelow76, "00:76",
     "Error:  Time must be 00:00 (to disable) or between 00:05 and 01:15."},
    {"warnBeep", checkWarnBeep, "0", "Error:  Time must be between 1 and 16 ticks."},
    {"warnBeep", checkWarnBeep, "17", "Error:  Time must be between 1 and 16 ticks."},
    {"warnBeep", checkWarnBeep, "x", numerical},
    {"warnBeep", checkWarnBeep, "1x", numerical},
    {"warnBeep", checkWarnBeep, " 4", numerical},
    {"alertBeep", checkAlertBeep, "19",
     "Error:  Time must be 0 (to disable) or between 1 and 18 ticks."},
    {"alertBeep", checkAlertBeep, "-1", numerical},
    {"idle", checkIdleTime, "0", "Error:  Time must be between 1 and 9 seconds."},
    {"idle", checkIdleTime, "a",
     "Error:  Illegal character specified for time.  Data must be numerical."},
    {"popup", checkPopup, "x", "Error:  Illegal response.  Must be Y)es or N)o."},
    {"popup", checkPopup, " yes", "Error:  Illegal response.  Must be Y)es or N)o."},
    {"clock", checkClock, "x", "Error:  Illegal response.  Must be S)oft or H)ard."},
    {"clock", checkClock, "1c", "Error:  Illegal response.  Must be S)oft or H)ard."},
    {"multiplex", checkMultiplex, "bf", hexMessage},
    {"multiplex", checkMultiplex, "c", hexMessage},
    {"multiplex", checkMultiplex, "cg", hexMessage},
    {"multiplex", checkMultiplex, "0", hexMessage},
    {"multiplex", checkMultiplex, "gc", hexMessage},
    {"popupPos", checkPopupPos, "6:2", cornerChars},
    {"popupPos", checkPopupPos, "a1:01", cornerChars},
    {"popupPos", checkPopupPos, "01:0x", cornerChars},
    {"popupPos", checkPopupPos, "22:01", cornerRange},
    {"popupPos", checkPopupPos, "01:58", cornerRange},
    {"popupPos", checkPopupPos, "00:10", cornerRange},
    {"popupPos", checkPopupPos, "10:00", cornerRange},
    {"popupPos", checkPopupPos, "05", cornerRange},
    {"popupPos", checkPopupPos, "5", cornerRange},
    {"hotkey", checkHotkey, "L", hotkeyLength},
    {"hotkey", checkHotkey, "", hotkeyLength},
    {"hotkey", checkHotkey, "LX", hotkeyChar},
    {"hotkey", checkHotkey, "l1", hotkeyChar},
    {"hotkey", checkHotkey, "L R", hotkeyChar},
};

TEST(AnswerChecks, RefuseWithTheFirstFailingChecksMessage) {
    for (const auto& c : refusals) {
        Verdict verdict = c.check(c.answer);
        EXPECT_FALSE(verdict.accepted()) << c.question << " '" << c.answer << "'";
        EXPECT_EQ(verdict.message, c.message) << c.question << " '" << c.answer << "'";
    }
}

struct Acceptance {
    const char* question;
    Check check;
    const char* answer;
    // Times are in seconds, so 59:59 is 59 * 60 + 59 = 3599. Questions answered with letters leave
    // this at 0 and give their result in text.
    int value;
    const char* text;  // the normalised answer, or "" where the answer stands as typed
};

const Acceptance acceptances[] = {
    {"lock", checkLockTimeout, "00:06", 6, ""},   {"lock", checkLockTimeout, "59:59", 3599, ""},
    {"lock", checkLockTimeout, "10:00", 600, ""}, {"blank", checkBlankTime, "00:00", 0, ""},
    {"blank", checkBlankTime, "00:06", 6, ""},    {"blank", checkBlankTime, "59:59", 3599, ""},
    {"warn", warnTimeBelow30, "00:29", 29, ""},   {"warn", warnTimeBelow30, "00:05", 5, ""},
    {"warn", warnTimeBelow30, "00:00", 0, ""},    {"warn", warnTimeBelow30, "00x20", 20, ""},
    {"warn", warnTimeBelow6, "00:05", 5, ""},     {"warn", warnTimeBelow6, "00:00", 0, ""},
    {"warn", warnTimeBelow76, "00:75", 75, ""},   {"warnBeep", checkWarnBeep, "1", 1, ""},
    {"warnBeep", checkWarnBeep, "4", 4, ""},      {"warnBeep", checkWarnBeep, "04", 4, ""},
    {"warnBeep", checkWarnBeep, "16", 16, ""},    {"alertBeep", checkAlertBeep, "0", 0, ""},
    {"alertBeep", checkAlertBeep, "18", 18, ""},  {"idle", checkIdleTime, "1", 1, ""},
    {"idle", checkIdleTime, "9", 9, ""},          {"popup", checkPopup, "yes", 1, "yes"},
    {"popup", checkPopup, "Y", 1, "yes"},         {"popup", checkPopup, "yx", 1, "yes"},
    {"popup", checkPopup, "no", 0, "no"},         {"popup", checkPopup, "N", 0, "no"},
    {"popup", checkPopup, "nah", 0, "no"},        {"clock", checkClock, "s", 28, "soft"},
    {"clock", checkClock, "Soft", 28, "soft"},    {"clock", checkClock, "sx", 28, "soft"},
    {"clock", checkClock, "H", 8, "hard"},        {"multiplex", checkMultiplex, "cc", 204, ""},
    {"multiplex", checkMultiplex, "CC", 204, ""}, {"multiplex", checkMultiplex, "Cc", 204, ""},
    {"multiplex", checkMultiplex, "ca", 202, ""}, {"multiplex", checkMultiplex, "fb", 251, ""},
    {"multiplex", checkMultiplex, "c0", 192, ""}, {"multiplex", checkMultiplex, "FF", 255, ""},
    {"hotkey", checkHotkey, "la", 10, "AL"},      {"hotkey", checkHotkey, "rl", 3, "LR"},
    {"hotkey", checkHotkey, "RCLA", 15, "ACLR"},  {"hotkey", checkHotkey, "AL", 10, "AL"},
};

TEST(AnswerChecks, AcceptEdgeValues) {
    for (const auto& c : acceptances) {
        Verdict verdict = c.check(c.answer);
        EXPECT_TRUE(verdict.accepted())
            << c.question << " '" << c.answer << "': " << verdict.message;
        EXPECT_EQ(verdict.value, c.value) << c.question << " '" << c.answer << "'";
        EXPECT_EQ(verdict.text, c.text) << c.question << " '" << c.answer << "'";
    }
}

// Each question with a check has refusals and accepted values in the tables above, by the name
// of its JSON member.
TEST(AnswerChecks, TheCasesCoverEveryCheckedQuestion) {
    auto named = [](const auto& table, std::string_view key) {
        return std::any_of(std::begin(table), std::end(table),
                           [key](const auto& c) { return c.question == key; });
    };
    for (const QuestionRow& row : questionRows()) {
        if (row.check != nullptr) {
            EXPECT_TRUE(named(refusals, row.key())) << row.key();
            // The corner's accepted values have a table of their own, below.
            EXPECT_TRUE(row.id == QuestionId::popupPos || named(acceptances, row.key()))
                << row.key();
        }
    }
}

TEST(AnswerChecks, PopupPosReadsRowAndColumnFromTheCharactersPresent) {
    struct Case {
        const char* answer;
        int row;
        int column;
    };
    const Case cases[] = {
        {"06:02", 6, 2},   {"21:57", 21, 57}, {"01:01", 1, 1}, {"05x03", 5, 3},
        {"12345", 12, 45}, {"05:3", 5, 3},    {"0503", 5, 3},
    };
    for (const auto& c : cases) {
        Verdict verdict = checkPopupPos(c.answer);
        EXPECT_TRUE(verdict.accepted()) << c.answer << ": " << verdict.message;
        EXPECT_EQ(verdict.corner, (Corner{c.row, c.column})) << c.answer;
    }
}

TEST(AnswerChecks, HotkeyRefusesRepeatedLettersWithAShortMessage) {
    // A repeat counts in either case and also when the letters are not next to each other, as in
    // "ala" and "CLC". The lengths are within 2 to 4 and the letters are valid, so only the
    // repetition can be the reason.
    for (const char* answer : {"LL", "ala", "RRRR", "CLC"}) {
        Verdict verdict = checkHotkey(answer);
        EXPECT_FALSE(verdict.accepted()) << answer;
        // Comparing with the answer for "LL" shows that all repeats share one message without
        // fixing its wording. The next checks keep it different from the length and character
        // messages.
        EXPECT_EQ(verdict.message, checkHotkey("LL").message) << answer;
        EXPECT_NE(verdict.message, hotkeyLength);
        EXPECT_NE(verdict.message, hotkeyChar);
        EXPECT_LE(verdict.message.size(), 77U);
    }
}

TEST(AnswerChecks, WarnTimeBelowALockTimeOutUnderSixSecondsAllowsOnlyOff) {
    // The range would run from 5 to the time-out less one. With 5 its end would be 4, below its
    // start, and with 0 it would be -1, so no warn time is left except 00:00, which turns the
    // warning off.
    for (int lockTimeout = 0; lockTimeout <= 5; ++lockTimeout) {
        EXPECT_TRUE(checkWarnTime("00:00", lockTimeout).accepted()) << lockTimeout;
        // One second below, exactly at and one above the usual lowest warn time. Each must be
        // refused here.
        for (const char* answer : {"00:04", "00:05", "00:06"}) {
            Verdict verdict = checkWarnTime(answer, lockTimeout);
            EXPECT_FALSE(verdict.accepted()) << lockTimeout << " " << answer;
            // A minus sign would come from formatting a negative upper limit, and the text looked
            // for next from naming a range that has no values.
            EXPECT_EQ(verdict.message.find('-'), std::string::npos) << verdict.message;
            EXPECT_EQ(verdict.message.find("00:05 and"), std::string::npos) << verdict.message;
            // Searching backwards from position 0 can match only at the start, so this tests how
            // the message begins.
            EXPECT_EQ(verdict.message.rfind("Error:  Time must be 00:00 (to disable)", 0), 0U);
            EXPECT_LE(verdict.message.size(), 77U);
        }
    }
}

TEST(DefaultTexts, FormatStoredValues) {
    // 545 seconds are 9 * 60 + 5, and both parts are padded to two digits.
    EXPECT_EQ(timeText(545), "09:05");
    EXPECT_EQ(timeText(0), "00:00");
    EXPECT_EQ(timeText(3599), "59:59");
    // 9999 seconds are 166 * 60 + 39. Minutes grow to three digits instead of being cut or carried
    // into hours, though no time answer could hold them.
    EXPECT_EQ(timeText(9999), "166:39");
    EXPECT_EQ(twoDigitText(4), "04");
    // Two digits are a minimum width, so a larger number is written in full.
    EXPECT_EQ(twoDigitText(255), "255");
    EXPECT_EQ(hexText(204), "CC");
    // Hexadecimal text is in upper case and gets no leading zero, unlike the decimal texts.
    EXPECT_EQ(hexText(0), "0");
    EXPECT_EQ(hexText(10), "A");
    // Both parts are padded, which gives the form checkPopupPos reads back: "06:02" is row 6,
    // column 2.
    EXPECT_EQ(cornerText({6, 2}), "06:02");
    EXPECT_EQ(cornerText({21, 57}), "21:57");
}

}  // namespace
}  // namespace sx
