#include "questions/QuestionTable.h"

#include <array>

#include "questions/DefaultTexts.h"
#include "screen/Names.h"

namespace sx {
namespace {

using S = SettingsBlock;
using V = Verdict;
using A = std::string_view;

std::string productPrompt(std::string_view text) {
    return "  " + std::string(productName) + std::string(text);
}

std::array<QuestionParams, 11> buildTable() {
    using E = EmptyAnswer;
    using Q = QuestionId;
    using I = SummaryItem;
    return {{
        {Q::lockTimeout, "  Time to elapse before locking keyboard?", 55, 5, 10, E::keep,
         [](const S& s) { return timeText(s.lockTimeoutSecs); },
         [](A a, const S&) { return checkLockTimeout(a); },
         [](S& s, const V& v) {
             s.lockTimeoutSecs = v.value;
             s.lockTimeoutChanged = true;
         },
         I::lockTimeout},
        {Q::warnTime, "  Time to elapse before sounding timeout warning?", 55, 5, 16,
         E::validateDefaultAfterLockChange, [](const S& s) { return timeText(s.warnTimeSecs); },
         [](A a, const S& s) { return checkWarnTime(a, s.lockTimeoutSecs); },
         [](S& s, const V& v) {
             s.warnTimeSecs = v.value;
             s.warnTimeChanged = true;
         },
         I::warnTime},
        {Q::blankTime, "  Time to elapse before blanking screen?", 55, 5, 10, E::keep,
         [](const S& s) { return timeText(s.blankTimeSecs); },
         [](A a, const S&) { return checkBlankTime(a); },
         [](S& s, const V& v) {
             s.blankTimeSecs = v.value;
             s.blankTimeChanged = true;
         },
         I::blankTime},
        {Q::warnBeep, "     Duration of timeout warning beep (ticks)?", 58, 2, 10, E::keep,
         [](const S& s) { return twoDigitText(s.warnBeepTicks); },
         [](A a, const S&) { return checkWarnBeep(a); },
         [](S& s, const V& v) {
             s.warnBeepTicks = v.value;
             s.warnBeepChanged = true;
         },
         I::warnBeep},
        {Q::popup, "  Should the 'Keyboard Locked' window appear?", 57, 3, 10, E::keep,
         [](const S& s) { return s.popupText; }, [](A a, const S&) { return checkPopup(a); },
         [](S& s, const V& v) {
             s.popupAnswer = v.text;
             s.popupChanged = true;
         },
         I::popup},
        {Q::alertBeep, "  Duration of lockout advisory beep (ticks)?", 58, 2, 10, E::keep,
         [](const S& s) { return twoDigitText(s.alertBeepTicks); },
         [](A a, const S&) { return checkAlertBeep(a); },
         [](S& s, const V& v) {
             s.alertBeepTicks = v.value;
             s.alertBeepChanged = true;
         },
         I::alertBeep},
        {Q::idleTime, "  Maximum password entry keystroke idle time (seconds)?", 59, 1, 10, E::keep,
         [](const S& s) { return std::to_string(s.idleSecs); },
         [](A a, const S&) { return checkIdleTime(a); },
         [](S& s, const V& v) {
             s.idleSecs = v.value;
             s.idleTimeChanged = true;
         },
         I::idleTime},
        {Q::multiplex, productPrompt("'s multiplex interrupt number?"), 58, 2, 10,
         E::validateDefault, [](const S& s) { return hexText(s.multiplexId); },
         [](A a, const S&) { return checkMultiplex(a); },
         [](S& s, const V& v) {
             s.multiplexId = v.value;
             s.multiplexChanged = true;
         },
         I::multiplex},
        {Q::clock, productPrompt("'s system clock interrupt?"), 56, 4, 10, E::keep,
         [](const S& s) { return s.clockText; }, [](A a, const S&) { return checkClock(a); },
         [](S& s, const V& v) {
             s.clockAnswer = v.text;
             s.clockChanged = true;
         },
         I::clock},
        {Q::popupPos, "  Row:Col on screen for pop up window?", 55, 5, 10, E::keep,
         [](const S& s) { return cornerText(s.popupRow, s.popupCol); },
         [](A a, const S&) { return checkPopupPos(a); },
         [](S& s, const V& v) {
             s.popupRow = v.value;
             s.popupCol = v.column;
             s.popupPosChanged = true;
         },
         I::popupPos},
        {Q::hotkey, "  HotKey attention key combination?", 0, 4, 10, E::validateDefault,
         [](const S& s) { return s.hotkeyText; }, [](A a, const S&) { return checkHotkey(a); },
         [](S& s, const V& v) {
             s.hotkeyAnswer = v.text;
             s.hotkeyChanged = true;
         },
         I::hotkey},
    }};
}

}  // namespace

const QuestionParams* questionParams(QuestionId id) {
    static const std::array<QuestionParams, 11> table = buildTable();
    for (const auto& question : table) {
        if (question.id == id) {
            return &question;
        }
    }
    return nullptr;
}

}  // namespace sx
