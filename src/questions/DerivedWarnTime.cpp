/*
 * Works out a warning time a little before the lock time-out, with a shorter lead for shorter
 * time-outs.
 */
#include "questions/DerivedWarnTime.h"

#include <algorithm>

namespace sx {

int derivedWarnTime(int lockTimeoutSecs) {
    struct Step {
        int from;
        int lead;
    };
    // Steps run from the highest start down because the first match wins: 30 takes lead 10 and
    // gives 20, while 10 matches none and gives 8.
    static constexpr Step steps[] = {{31, 15}, {26, 10}, {21, 8}, {16, 6}, {11, 4}};
    for (const Step& step : steps) {
        if (lockTimeoutSecs >= step.from) {
            return lockTimeoutSecs - step.lead;
        }
    }
    return lockTimeoutSecs - 2;
}

void deriveUnaskedWarnTime(std::span<const QuestionId> order, SettingsBlock& settings) {
    bool warnAsked = std::find(order.begin(), order.end(), QuestionId::warnTime) != order.end();
    if (!warnAsked && settings.lockTimeout.changed) {
        settings.warnTime.change(derivedWarnTime(settings.lockTimeout.value));
    }
}

}  // namespace sx
