#include "settingsfile/SettingsWriter.h"

#include "settingsfile/InPlaceCommit.h"
#include "settingsfile/StagedBytes.h"

namespace sx {

namespace {

FileStatus changedSinceRead() {
    return {"File changed by another program", "since it was read, nothing written"};
}

// Fails when the file is no longer the one read, is now too short to hold its block, or a byte
// of its block no longer holds what was read: another program changed it meanwhile, and
// writing now would undo its change.
FileStatus checkUnchanged(TargetFile& file, const BlockBytes& asRead) {
    if (FileStatus same = file.checkIdentity(); !same.ok()) {
        return same;
    }
    std::uint64_t size = 0;
    if (FileStatus status = file.size(size); !status.ok()) {
        return status;
    }
    if (size < offsets::blockEnd) {
        return changedSinceRead();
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
            return changedSinceRead();
        }
    }
    return {};
}

}  // namespace

FileStatus commitChanges(TargetFile& file, const BlockBytes& asRead, const StagedChanges& changes) {
    if (FileStatus unchanged = checkUnchanged(file, asRead); !unchanged.ok()) {
        return unchanged;
    }
    FileStatus committed = commitInPlace(file, changes.bytes());
    // Another program may have put a file in its place between the check and the write.
    if (committed.ok() && !changes.empty() && !file.checkIdentity().ok()) {
        return {"File replaced by another program",
                "while it was being written, the settings went to the replaced file"};
    }
    return committed;
}

FileStatus closeAfterCommit(TargetFile& file, const StagedChanges& changes,
                            const std::string& name) {
    FileStatus closed = file.close();
    if (closed.ok() || changes.empty()) {
        return closed;
    }
    return {"Settings written and flushed, but closing", name + " failed: " + closed.cause()};
}

}  // namespace sx
