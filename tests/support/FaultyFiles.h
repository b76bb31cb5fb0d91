#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/FileSystem.h"

namespace sx::test {

// Failures to inject into the writes and flushes of a target file, counted down as they happen.
struct Faults {
    int failingWrites = 0;               // so many of the next positioned writes fail
    std::size_t bytesBeforeFailure = 0;  // what the first failing write still puts in place
    int failingSyncs = 0;                // so many of the next flushes fail
};

// What else may befall a target file: a close that fails, another program at work.
struct Mishaps {
    int failingCloses = 0;              // so many of the next closes fail after closing
    std::function<void()> beforeWrite;  // done once, just before the next write
};

// A target file that passes everything on to another one, except the failures it injects.
class FaultyTargetFile : public TargetFile {
public:
    FaultyTargetFile(std::unique_ptr<TargetFile> inner, std::string name, Faults& faults)
        : FaultyTargetFile(std::move(inner), std::move(name), faults, ownMishaps_) {}
    FaultyTargetFile(std::unique_ptr<TargetFile> inner, std::string name, Faults& faults,
                     Mishaps& mishaps)
        : inner_(std::move(inner)), name_(std::move(name)), faults_(faults), mishaps_(mishaps) {}

    FileStatus size(std::uint64_t& bytes) const override { return inner_->size(bytes); }
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        return inner_->readByte(offset, byte);
    }
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
        if (mishaps_.beforeWrite) {
            std::exchange(mishaps_.beforeWrite, {})();
        }
        if (faults_.failingWrites == 0) {
            return inner_->writeAt(offset, bytes);
        }
        --faults_.failingWrites;
        std::size_t partial = std::min(faults_.bytesBeforeFailure, bytes.size());
        faults_.bytesBeforeFailure = 0;
        if (partial > 0) {
            static_cast<void>(inner_->writeAt(offset, bytes.first(partial)));
        }
        return {"Disk full", "while writing " + name_};
    }
    FileStatus sync() override {
        if (faults_.failingSyncs == 0) {
            return inner_->sync();
        }
        --faults_.failingSyncs;
        return {"Device I/O error", "while writing " + name_};
    }
    FileStatus close() override {
        FileStatus closed = inner_->close();
        if (!closed.ok() || mishaps_.failingCloses == 0) {
            return closed;
        }
        --mishaps_.failingCloses;
        return {"Device I/O error", "while closing " + name_};
    }
    void holdInterruptions() override { inner_->holdInterruptions(); }
    void releaseInterruptions() override { inner_->releaseInterruptions(); }
    FileStatus checkIdentity() const override { return inner_->checkIdentity(); }

private:
    std::unique_ptr<TargetFile> inner_;
    std::string name_;
    Faults& faults_;
    Mishaps ownMishaps_;  // none, unless a test sets them
    Mishaps& mishaps_;
};

// A file system whose target files fail as `faults` and `mishaps` say.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}
    FileStatus testExists(const std::string& name) override { return inner_.testExists(name); }
    FileStatus openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) override {
        return wrap(name, inner_.openReadWrite(name, file), file);
    }
    FileStatus openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) override {
        return wrap(name, inner_.openReadOnly(name, file), file);
    }

    Faults faults;
    Mishaps mishaps;

private:
    FileStatus wrap(const std::string& name, FileStatus opened, std::unique_ptr<TargetFile>& file) {
        if (opened.ok()) {
            file = std::make_unique<FaultyTargetFile>(std::move(file), name, faults, mishaps);
        }
        return opened;
    }

    FileSystem& inner_;
};

}  // namespace sx::test
