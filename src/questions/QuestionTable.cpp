#include "questions/QuestionTable.h"

#include <array>

#include "questions/DefaultTexts.h"
#include "screen/Names.h"
#include "settingsfile/FieldEncoding.h"
#include "settingsfile/HotkeyNames.h"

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
         [](const S& s) { return timeText(s.lockTimeout.value); },
         [](A a, const S&) { return checkLockTimeout(a); },
         [](S& s, const V& v) { s.lockTimeout.change(v.value); }, I::lockTimeout},
        {Q::warnTime, "  Time to elapse before sounding timeout warning?", 55, 5, 16,
         E::validateDefaultAfterLockChange, [](const S& s) { return timeText(s.warnTime.value); },
         [](A a, const S& s) { return checkWarnTime(a, s.lockTimeout.value); },
         [](S& s, const V& v) { s.warnTime.change(v.value); }, I::warnTime},
        {Q::blankTime, "  Time to elapse before blanking screen?", 55, 5, 10, E::keep,
         [](const S& s) { return timeText(s.blankTime.value); },
         [](A a, const S&) { return checkBlankTime(a); },
         [](S& s, const V& v) { s.blankTime.change(v.value); }, I::blankTime},
        {Q::warnBeep, "     Duration of timeout warning beep (ticks)?", 58, 2, 10, E::keep,
         [](const S& s) { return twoDigitText(s.warnBeep.value); },
         [](A a, const S&) { return checkWarnBeep(a); },
         [](S& s, const V& v) { s.warnBeep.change(v.value); }, I::warnBeep},
        {Q::popup, "  Should the 'Keyboard Locked' window appear?", 57, 3, 10, E::keep,
         [](const S& s) { return popupText(s.popup.value); },
         [](A a, const S&) { return checkPopup(a); },
         [](S& s, const V& v) { s.popup.change(v.text == "yes" ? 1 : 0); }, I::popup},
        {Q::alertBeep, "  Duration of lockout advisory beep (ticks)?", 58, 2, 10, E::keep,
         [](const S& s) { return twoDigitText(s.alertBeep.value); },
         [](A a, const S&) { return checkAlertBeep(a); },
         [](S& s, const V& v) { s.alertBeep.change(v.value); }, I::alertBeep},
        {Q::idleTime, "  Maximum password entry keystroke idle time (seconds)?", 59, 1, 10, E::keep,
         [](const S& s) { return std::to_string(s.idleTime.value); },
         [](A a, const S&) { return checkIdleTime(a); },
         [](S& s, const V& v) { s.idleTime.change(v.value); }, I::idleTime},
        {Q::multiplex, productPrompt("'s multiplex interrupt number?"), 58, 2, 10,
         E::validateDefault, [](const S& s) { return hexText(s.multiplex.value); },
         [](A a, const S&) { return checkMultiplex(a); },
         [](S& s, const V& v) { s.multiplex.change(static_cast<std::uint8_t>(v.value)); },
         I::multiplex},
        {Q::clock, productPrompt("'s system clock interrupt?"), 56, 4, 10, E::keep,
         [](const S& s) { return clockText(s.clockVector.value); },
         [](A a, const S&) { return checkClock(a); },
         [](S& s, const V& v) {
             s.clockVector.change(v.text == "soft" ? clockVectors::soft : clockVectors::hard);
         },
         I::clock},
        {Q::popupPos, "  Row:Col on screen for pop up window?", 55, 5, 10, E::keep,
         [](const S& s) { return cornerText(s.popupCorner.value); },
         [](A a, const S&) { return checkPopupPos(a); },
         [](S& s, const V& v) {
             s.popupCorner.change({v.value, v.column});
         },
         I::popupPos},
        {Q::hotkey, "  HotKey attention key combination?", 0, 4, 10, E::validateDefault,
         [](const S& s) { return std::string(hotkeyName(s.hotkeyMask.value)); },
         [](A a, const S&) { return checkHotkey(a); },
         [](S& s, const V& v) {
             s.hotkeyMask.change(static_cast<std::uint8_t>(hotkeyMaskFor(v.text)));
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
