#include <gtest/gtest.h>

#include <functional>

#include "support/AnswerKeys.h"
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
    FileStatus step(const char* doing, const std::string& name) {
        // The counter rises before the comparison, so operations are numbered from 1 and failAt 0
        // lets everything pass. It keeps rising after the fault, so just one operation of a run
        // fails.
        if (++count == failAt_) {
            return {"Device I/O error", std::string(doing) + " " + name};
        }
        return {};
    }
    FileStatus testExists(const std::string& name) override {
        FileStatus status = step("while testing", name);
        return status.ok() ? inner_.testExists(name) : status;
    }
    FileStatus openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) override;
    FileStatus openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) override;

    int count = 0;
    // Stays 0 when no flush succeeded.
    int syncedAt = 0;  // the operation whose flush first succeeded

private:
    FileSystem& inner_;
    int failAt_;
};

// Holds a reference to the SweepFiles that opened it, because the counter lives there; that object
// must outlive the file.
class SweepFile : public TargetFile {
public:
    SweepFile(std::unique_ptr<TargetFile> inner, SweepFiles& files, std::string name)
        : inner_(std::move(inner)), files_(files), name_(std::move(name)) {}
    FileStatus size(std::uint64_t& bytes) const override {
        // size() is const, yet it can count, because step() changes the SweepFiles behind the
        // reference and not this object.
        FileStatus status = files_.step("while reading", name_);
        return status.ok() ? inner_->size(bytes) : status;
    }
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        FileStatus status = files_.step("while reading", name_);
        return status.ok() ? inner_->readByte(offset, byte) : status;
    }
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
        FileStatus status = files_.step("while writing", name_);
        return status.ok() ? inner_->writeAt(offset, bytes) : status;
    }
    FileStatus sync() override {
        FileStatus status = files_.step("while writing", name_);
        if (!status.ok()) {
            return status;
        }
        status = inner_->sync();
        // step() has just counted this flush, so count is its number. Later flushes leave the
        // first number standing.
        if (status.ok() && files_.syncedAt == 0) {
            files_.syncedAt = files_.count;
        }
        return status;
    }
    FileStatus close() override {
        FileStatus status = files_.step("while closing", name_);
        return status.ok() ? inner_->close() : status;
    }

private:
    std::unique_ptr<TargetFile> inner_;
    SweepFiles& files_;
    std::string name_;
};

// Opens through the inner file system and wraps what it opened.
FileStatus SweepFiles::openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) {
    FileStatus status = step("while opening", name);
    std::unique_ptr<TargetFile> inner;
    if (status.ok()) {
        status = inner_.openReadWrite(name, inner);
    }
    if (status.ok()) {
        file = std::make_unique<SweepFile>(std::move(inner), *this, name);
    }
    return status;
}

FileStatus SweepFiles::openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) {
    FileStatus status = step("while opening", name);
    std::unique_ptr<TargetFile> inner;
    if (status.ok()) {
        status = inner_.openReadOnly(name, inner);
    }
    if (status.ok()) {
        file = std::make_unique<SweepFile>(std::move(inner), *this, name);
    }
    return status;
}

// A "-all" run that changes every setting.
std::string allAnswers() {
    using Q = QuestionId;
    return test::answerKeys({.all = true}, {{Q::lockTimeout, "10:00"},
                                            {Q::password, "abcd\rabcd"},
                                            {Q::warnTime, "09:30"},
                                            {Q::warnBeep, "8"},
                                            {Q::popup, "y"},
                                            {Q::popupPos, "06:02"},
                                            {Q::blankTime, "01:00"},
                                            {Q::alertBeep, "9"},
                                            {Q::hotkey, "ca"},
                                            {Q::idleTime, "3"},
                                            {Q::multiplex, "cd"},
                                            {Q::clock, "h"}});
}

struct SweepResult {
    int exitCode;
    Bytes before;
    Bytes after;
    int syncedAt;
    int operations;
    std::string reportRow;
};

// Each call builds a new TestRun and sample file, so no fault can influence the next round and the
// operations keep the same numbers up to the fault.
SweepResult runFailingAt(int failAt) {
    TestRun t;
    SweepResult result;
    result.before = t.writeSample();
    SweepFiles files(t.files, failAt);
    t.fileSystem = &files;
    t.keys.type(allAnswers()).type("x");
    result.exitCode = t.run("-all");
    result.after = t.fileBytes();
    result.syncedAt = files.syncedAt;
    result.operations = files.count;
    result.reportRow = t.row(22);
    return result;
}

TEST(FileFaults, EveryOperationOfAFullRunCanFailWithoutLosingData) {
    // The sweep is judged against this run, so its own checks are ASSERTs. If `after` equalled
    // `before`, the comparison in the loop could not tell an untouched file from an updated one,
    // and a run that ended early would leave little to sweep.
    SweepResult clean = runFailingAt(0);
    ASSERT_EQ(clean.exitCode, 2);
    ASSERT_NE(clean.after, clean.before);
    ASSERT_GT(clean.operations, 20);
    // This puts only the last operation past the flush. With 30 operations the flush would be
    // number 29, and only round 30 would expect the updated file.
    ASSERT_EQ(clean.syncedAt, clean.operations - 1) << "only the close follows the flush";
    for (int failAt = 1; failAt <= clean.operations; ++failAt) {
        SCOPED_TRACE("operation " + std::to_string(failAt) + " of " +
                     std::to_string(clean.operations));
        SweepResult r = runFailingAt(failAt);
        EXPECT_EQ(r.exitCode, 255);
        // Up to the commit's flush the file is as it was; after it, completely updated, and
        // the report says so.
        EXPECT_EQ(r.after, failAt > clean.syncedAt ? clean.after : r.before);
        if (failAt > clean.syncedAt) {
            EXPECT_EQ(r.reportRow,
                      "Settings written and flushed, but closing Sentinex.com "
                      "failed: Device I/O error ");
        } else {
            // What follows these 23 characters depends on the operation that failed and on the
            // file name.
            EXPECT_EQ(r.reportRow.substr(0, 23), "Device I/O error while ");
        }
        EXPECT_EQ(r.after.size(), r.before.size());
    }
}

}  // namespace
}  // namespace sx
