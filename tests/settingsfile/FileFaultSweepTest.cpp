#include <gtest/gtest.h>

#include <functional>

#include "support/ScreenText.h"
#include "support/TestRun.h"

namespace sx {
namespace {

using test::Bytes;
using test::TestRun;

// Counts every file operation of a run and makes one of them fail.
class SweepFiles : public FileSystem {
public:
    SweepFiles(FileSystem& inner, int failAt) : inner_(inner), failAt_(failAt) {}

    // Each operation passes through here: the one numbered failAt fails instead.
    void step(const char* doing, const std::string& name) {
        if (++count == failAt_) {
            throw FileError("Device I/O error", std::string(doing) + " " + name);
        }
    }
    void testExists(const std::string& name) override {
        step("while testing", name);
        inner_.testExists(name);
    }
    std::unique_ptr<TargetFile> openReadWrite(const std::string& name) override;
    std::unique_ptr<TargetFile> openReadOnly(const std::string& name) override;

    int count = 0;
    int syncedAt = 0;  // the operation whose flush first succeeded

private:
    FileSystem& inner_;
    int failAt_;
};

class SweepFile : public TargetFile {
public:
    SweepFile(std::unique_ptr<TargetFile> inner, SweepFiles& files, std::string name)
        : inner_(std::move(inner)), files_(files), name_(std::move(name)) {}
    std::uint64_t size() const override {
        files_.step("while reading", name_);
        return inner_->size();
    }
    std::uint8_t readByte(std::uint32_t offset) override {
        files_.step("while reading", name_);
        return inner_->readByte(offset);
    }
    void writeByte(std::uint32_t offset, std::uint8_t value) override {
        files_.step("while writing", name_);
        inner_->writeByte(offset, value);
    }
    void writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
        files_.step("while writing", name_);
        inner_->writeAt(offset, bytes);
    }
    void sync() override {
        files_.step("while writing", name_);
        inner_->sync();
        if (files_.syncedAt == 0) {
            files_.syncedAt = files_.count;
        }
    }
    void close() override {
        files_.step("while closing", name_);
        inner_->close();
    }

private:
    std::unique_ptr<TargetFile> inner_;
    SweepFiles& files_;
    std::string name_;
};

std::unique_ptr<TargetFile> SweepFiles::openReadWrite(const std::string& name) {
    step("while opening", name);
    return std::make_unique<SweepFile>(inner_.openReadWrite(name), *this, name);
}

std::unique_ptr<TargetFile> SweepFiles::openReadOnly(const std::string& name) {
    step("while opening", name);
    return std::make_unique<SweepFile>(inner_.openReadOnly(name), *this, name);
}

// A "-all" run that changes every setting.
constexpr const char* allAnswers =
    "\r10:00\rabcd\rabcd\r09:30\r8\ry\r06:02\r01:00\r9\rca\r3\rcd\rh\r";

struct SweepResult {
    int exitCode;
    Bytes before;
    Bytes after;
    int syncedAt;
    int operations;
    std::string reportRow;
};

SweepResult runFailingAt(int failAt) {
    TestRun t;
    SweepResult result;
    result.before = t.writeSample();
    SweepFiles files(t.files, failAt);
    t.fileSystem = &files;
    t.keys.type(allAnswers).type("x");
    result.exitCode = t.run("-all");
    result.after = t.fileBytes();
    result.syncedAt = files.syncedAt;
    result.operations = files.count;
    result.reportRow = t.row(22);
    return result;
}

TEST(FileFaults, EveryOperationOfAFullRunCanFailWithoutLosingData) {
    SweepResult clean = runFailingAt(0);
    ASSERT_EQ(clean.exitCode, 2);
    ASSERT_NE(clean.after, clean.before);
    ASSERT_GT(clean.operations, 20);
    ASSERT_EQ(clean.syncedAt, clean.operations - 1) << "only the close follows the flush";
    for (int failAt = 1; failAt <= clean.operations; ++failAt) {
        SCOPED_TRACE("operation " + std::to_string(failAt) + " of " +
                     std::to_string(clean.operations));
        SweepResult r = runFailingAt(failAt);
        EXPECT_EQ(r.exitCode, 255);
        EXPECT_EQ(r.reportRow.substr(0, 23), "Device I/O error while ");
        // Up to the commit's flush the file is as it was; after it, completely updated.
        EXPECT_EQ(r.after, failAt > clean.syncedAt ? clean.after : r.before);
        EXPECT_EQ(r.after.size(), r.before.size());
    }
}

}  // namespace
}  // namespace sx
