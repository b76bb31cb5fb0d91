#include "settingsfile/InPlaceCommit.h"

#include <algorithm>
#include <vector>

#include "platform/Wipe.h"

namespace sx {
namespace {

using Bytes = std::vector<std::uint8_t>;

FileStatus readRange(TargetFile& file, std::uint32_t first, std::uint32_t last, Bytes& bytes) {
    for (std::uint32_t offset = first; offset <= last; ++offset) {
        std::uint8_t byte = 0;
        if (FileStatus status = file.readByte(offset, byte); !status.ok()) {
            return status;
        }
        bytes.push_back(byte);
    }
    return {};
}

FileStatus writeAndSync(TargetFile& file, std::uint32_t first, const Bytes& bytes) {
    FileStatus status = file.writeAt(first, bytes);
    return status.ok() ? file.sync() : status;
}

// Whether the range reads as `original` again. Only a failed write, never a failed flush, may
// be judged this way: after a flush fails, what the file reads need not be what the disk holds.
bool readsAsBefore(TargetFile& file, std::uint32_t first, const Bytes& original) {
    Bytes now;
    WipeOnExit wipeNow(now);
    std::uint32_t last = first + static_cast<std::uint32_t>(original.size()) - 1;
    return readRange(file, first, last, now).ok() && now == original;
}

// Holds back interruptions of the file's update for one scope.
class InterruptionHold {
public:
    explicit InterruptionHold(TargetFile& file) : file_(file) { file_.holdInterruptions(); }
    ~InterruptionHold() { file_.releaseInterruptions(); }
    InterruptionHold(const InterruptionHold&) = delete;
    InterruptionHold& operator=(const InterruptionHold&) = delete;

private:
    TargetFile& file_;
};

}  // namespace

FileStatus commitInPlace(TargetFile& file, std::span<const StagedByte> staged) {
    if (staged.empty()) {
        return {};
    }
    auto [lowest, highest] = std::minmax_element(
        staged.begin(), staged.end(),
        [](const StagedByte& a, const StagedByte& b) { return a.offset < b.offset; });
    std::uint32_t first = lowest->offset;
    // An interruption that comes from here on arrives once the range is written or restored.
    InterruptionHold hold(file);
    Bytes original;
    // The range may hold a password's bytes.
    WipeOnExit wipeOriginal(original);
    if (FileStatus status = readRange(file, first, highest->offset, original); !status.ok()) {
        return status;
    }
    Bytes updated = original;
    WipeOnExit wipeUpdated(updated);
    for (const StagedByte& byte : staged) {
        updated[byte.offset - first] = byte.value;
    }
    FileStatus failure = file.writeAt(first, updated);
    bool flushFailed = false;
    if (failure.ok()) {
        failure = file.sync();
        flushFailed = !failure.ok();
    }
    if (failure.ok()) {
        return failure;
    }
    // A write that failed before changing a byte leaves the file as it was, even when the
    // restore cannot be written either (a write past the file-size limit refuses both).
    bool restored = writeAndSync(file, first, original).ok() ||
                    (!flushFailed && readsAsBefore(file, first, original));
    return {failure.cause(),
            failure.place() + std::string(restored ? restoredNote : notRestoredNote)};
}

}  // namespace sx
