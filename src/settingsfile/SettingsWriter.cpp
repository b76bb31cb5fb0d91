#include "settingsfile/SettingsWriter.h"

#include "platform/Wipe.h"
#include "settingsfile/InPlaceCommit.h"
#include "settingsfile/StagedBytes.h"

namespace sx {

// Fails when the file is no longer the one read, or a byte of its block no longer holds what
// was read: another program changed it meanwhile, and writing now would undo its change.
FileStatus checkUnchanged(TargetFile& file, const BlockBytes& asRead) {
    if (FileStatus same = file.checkIdentity(); !same.ok()) {
        return same;
    }
    for (std::size_t i = 0; i < BlockBytes::size; ++i) {
        if (!asRead.read[i]) {
            continue;
        }
        std::uint8_t now = 0;
        auto offset = static_cast<std::uint32_t>(offsets::blockStart + i);
        if (FileStatus status = file.readByte(offset, now); !status.ok()) {
            return status;
        }
        if (now != asRead.bytes[i]) {
            return {"File changed by another program", "since it was read, nothing written"};
        }
    }
    return {};
}

FileStatus commitChangedSettings(TargetFile& file, const SettingsBlock& settings) {
    if (FileStatus unchanged = checkUnchanged(file, settings.asRead); !unchanged.ok()) {
        return unchanged;
    }
    std::vector<StagedByte> staged = stageChangedSettings(settings);
    WipeOnExit wipeStaged(staged);
    return commitInPlace(file, staged);
}

}  // namespace sx
