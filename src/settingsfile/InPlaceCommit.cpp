#include "settingsfile/InPlaceCommit.h"

#include <algorithm>
#include <vector>

#include "platform/SignalHold.h"
#include "platform/Wipe.h"

namespace sx {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readRange(TargetFile& file, std::uint32_t first, std::uint32_t last) {
    Bytes bytes;
    for (std::uint32_t offset = first; offset <= last; ++offset) {
        bytes.push_back(file.readByte(offset));
    }
    return bytes;
}

void writeAndSync(TargetFile& file, std::uint32_t first, const Bytes& bytes) {
    file.writeAt(first, bytes);
    file.sync();
}

bool restore(TargetFile& file, std::uint32_t first, const Bytes& original) {
    try {
        writeAndSync(file, first, original);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

void commitInPlace(TargetFile& file, std::span<const StagedByte> staged) {
    if (staged.empty()) {
        return;
    }
    auto [lowest, highest] = std::minmax_element(
        staged.begin(), staged.end(),
        [](const StagedByte& a, const StagedByte& b) { return a.offset < b.offset; });
    std::uint32_t first = lowest->offset;
    // A signal that comes from here on arrives once the range is written or restored.
    SignalHold hold;
    Bytes original = readRange(file, first, highest->offset);
    Bytes updated = original;
    // The range may hold a password's bytes.
    WipeOnExit wipeOriginal(original);
    WipeOnExit wipeUpdated(updated);
    for (const StagedByte& byte : staged) {
        updated[byte.offset - first] = byte.value;
    }
    try {
        writeAndSync(file, first, updated);
    } catch (const FileError& failure) {
        bool restored = restore(file, first, original);
        throw FileError(failure.cause(),
                        failure.place() + std::string(restored ? restoredNote : notRestoredNote));
    }
}

}  // namespace sx
