/*
 * Checks how commitInPlace puts a list of staged bytes into an open file: one write over the range
 * from the lowest to the highest offset, then one flush, with interruptions held off meanwhile.
 * Files in memory count the writes and flushes, and FaultyTargetFile makes chosen ones fail. After
 * a failure the old bytes must be put back where possible, and the error must say whether that
 * worked.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "settingsfile/InPlaceCommit.h"
#include "support/FaultyFiles.h"
#include "support/MemoryTargetFile.h"

namespace sx {
namespace {

using test::Faults;
using test::FaultyTargetFile;
using test::MemoryTargetFile;
using Bytes = std::vector<std::uint8_t>;

// Neighbouring bytes differ (offset 32 holds 132, offset 33 holds 133), so shifted or unrestored
// data shows up in a comparison.
Bytes countingBytes(std::size_t size) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{100});
    return bytes;
}

// Deliberately out of order: the commit has to find the range 32 to 70 itself. The 34 bytes from
// 34 to 67 lie in it without being staged and must keep their values.
const std::vector<StagedByte> staged = {{68, '0'}, {69, '6'}, {32, 168}, {33, 42}, {70, '0'}};

bool endsWith(const std::string& text, std::string_view end) {
    // The size check comes first because the subtraction below would wrap around for a text
    // shorter than `end`.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(CommitInPlace, OneWriteOverTheChangedRangeThenOneFlush) {
    MemoryTargetFile file(countingBytes(120));
    Bytes expected = file.bytes;
    for (const auto& b : staged) {
        expected[b.offset] = b.value;
    }
    EXPECT_TRUE(commitInPlace(file, staged).ok());
    EXPECT_EQ(file.bytes, expected);
    EXPECT_EQ(file.writes, 1);
    EXPECT_EQ(file.syncs, 1);
}

// Notes whether interruptions were held off at each write and flush.
class InterruptionWatch : public MemoryTargetFile {
public:
    using MemoryTargetFile::MemoryTargetFile;
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> data) override {
        // Once a step runs without the hold, the flag stays false, whatever follows.
        heldAtEveryStep = heldAtEveryStep && held;
        return MemoryTargetFile::writeAt(offset, data);
    }
    FileStatus sync() override {
        heldAtEveryStep = heldAtEveryStep && held;
        return MemoryTargetFile::sync();
    }
    void holdInterruptions() override { held = true; }
    void releaseInterruptions() override { held = false; }
    bool held = false;
    bool heldAtEveryStep = true;
};

TEST(CommitInPlace, HoldsInterruptionsOffWhileWritingAndReleasesThemAfter) {
    InterruptionWatch file(countingBytes(120));
    EXPECT_TRUE(commitInPlace(file, staged).ok());
    // heldAtEveryStep starts out true, so without this count a commit that did nothing would pass.
    EXPECT_EQ(file.syncs, 1);
    EXPECT_TRUE(file.heldAtEveryStep);
    EXPECT_FALSE(file.held);
}

TEST(CommitInPlace, NothingStagedTouchesNothing) {
    MemoryTargetFile file(countingBytes(90));
    EXPECT_TRUE(commitInPlace(file, {}).ok());
    EXPECT_EQ(file.writes, 0);
    EXPECT_EQ(file.syncs, 0);
}

TEST(CommitInPlace, ARangePastTheEndIsRefusedBeforeAnythingIsWritten) {
    // The last offset of 70 bytes is 69, so the staged byte at 70 lies just one past the end.
    MemoryTargetFile file(countingBytes(70));
    Bytes before = file.bytes;
    EXPECT_FALSE(commitInPlace(file, staged).ok());
    EXPECT_EQ(file.bytes, before);
    EXPECT_EQ(file.writes, 0);
}

TEST(CommitInPlace, AFailedWriteOrFlushRestoresTheRangeAndSaysSo) {
    struct Case {
        const char* name;
        // As the case names show: how many writes fail, how many bytes a failing write still puts
        // down, and how many flushes fail.
        Faults faults;
        bool restored;
        const char* cause;
    };
    // When two writes fail with nothing written, the file still counts as restored, since it never
    // changed. With 20 of the 39 bytes written and the restore failing as well, it does not.
    const Case cases[] = {
        {"write fails, nothing written", {1, 0, 0}, true, "Disk full"},
        {"write fails, part written", {1, 20, 0}, true, "Disk full"},
        {"flush fails", {0, 0, 1}, true, "Device I/O error"},
        {"write and its restore fail, nothing written", {2, 0, 0}, true, "Disk full"},
        {"write and its restore fail, part written", {2, 20, 0}, false, "Disk full"},
        {"flush and the restore's flush fail", {0, 0, 2}, false, "Device I/O error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto memory = std::make_unique<MemoryTargetFile>(countingBytes(120));
        // The reference stays valid after the move below, because only the owning pointer moves;
        // the object itself stays in place, owned by `file`.
        MemoryTargetFile& content = *memory;
        Bytes before = content.bytes;
        Faults faults = c.faults;
        FaultyTargetFile file(std::move(memory), "Sentinex.com", faults);
        FileStatus error = commitInPlace(file, staged);
        ASSERT_FALSE(error.ok());
        // The cause is that of the first failure; the outcome of the restore appears only in the
        // note at the end of the place.
        EXPECT_EQ(error.cause(), c.cause);
        EXPECT_TRUE(endsWith(error.place(), c.restored ? restoredNote : notRestoredNote))
            << error.place();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error.place().rfind("while writing Sentinex.com", 0), 0U) << error.place();
        EXPECT_EQ(content.bytes.size(), before.size());
        if (c.restored) {
            EXPECT_EQ(content.bytes, before);
        }
    }
}

}  // namespace
}  // namespace sx
