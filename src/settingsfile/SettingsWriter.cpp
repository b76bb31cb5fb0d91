#include "settingsfile/SettingsWriter.h"

#include "platform/Wipe.h"
#include "settingsfile/InPlaceCommit.h"
#include "settingsfile/StagedBytes.h"

namespace sx {

int derivedWarnTime(int lockTimeoutSecs) {
    struct Step {
        int from;
        int lead;
    };
    static constexpr Step steps[] = {{31, 15}, {26, 10}, {21, 8}, {16, 6}, {11, 4}};
    for (const Step& step : steps) {
        if (lockTimeoutSecs >= step.from) {
            return lockTimeoutSecs - step.lead;
        }
    }
    return lockTimeoutSecs - 2;
}

void deriveWarnTime(SettingsBlock& settings, bool detailedMode, bool masterMode) {
    if (!detailedMode && !masterMode && settings.lockTimeout.changed) {
        settings.warnTime.change(derivedWarnTime(settings.lockTimeout.value));
    }
}

FileStatus commitChangedSettings(TargetFile& file, SettingsBlock& settings, const Modes& modes) {
    deriveWarnTime(settings, modes.detailed, modes.master);
    std::vector<StagedByte> staged = stageChangedSettings(settings);
    WipeOnExit wipeStaged(staged);
    return commitInPlace(file, staged);
}

}  // namespace sx
