/*
 * Picks the fixed list of questions for a run's mode and decides, from the settings as they stand,
 * whether a listed question applies. Only the warning beep and the pop-up position depend on other
 * answers.
 */
#include "questions/QuestionOrder.h"

#include <array>

#include "settingsfile/Modes.h"

namespace sx {
namespace {

using Q = QuestionId;

constexpr std::array<QuestionId, 1> masterOrder = {Q::password};
constexpr std::array<QuestionId, 2> normalOrder = {Q::lockTimeout, Q::password};
constexpr std::array<QuestionId, 12> detailedOrder = {
    Q::lockTimeout, Q::password,  Q::warnTime, Q::warnBeep, Q::popup,     Q::popupPos,
    Q::blankTime,   Q::alertBeep, Q::hotkey,   Q::idleTime, Q::multiplex, Q::clock,
};

}  // namespace

std::span<const QuestionId> questionOrder(const Modes& modes) {
    // Master mode is tested first, so it wins when detailed is set too.
    if (modes.master) {
        return masterOrder;
    }
    if (modes.detailed) {
        return detailedOrder;
    }
    return normalOrder;
}

bool askedAtItsTurn(QuestionId id, const SettingsBlock& settings) {
    switch (id) {
        case QuestionId::warnBeep:
            return settings.warnTime.value != 0;
        case QuestionId::popupPos:
            // Both parts count: a stored 0 that this run hasn't changed still lets the position be
            // asked.
            return !(settings.popup.changed && settings.popup.value == 0);
        default:
            return true;
    }
}

}  // namespace sx
