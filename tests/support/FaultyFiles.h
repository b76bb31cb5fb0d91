#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/FileSystem.h"

namespace sx::test {

// Failures to inject into the writes and flushes of a target file, counted down as they happen.
struct Faults {
    int failingWrites = 0;               // so many of the next positioned writes fail
    std::size_t bytesBeforeFailure = 0;  // what the first failing write still puts in place
    int failingSyncs = 0;                // so many of the next flushes fail
};

// A target file that passes everything on to another one, except the failures it injects.
class FaultyTargetFile : public TargetFile {
public:
    FaultyTargetFile(std::unique_ptr<TargetFile> inner, std::string name, Faults& faults)
        : inner_(std::move(inner)), name_(std::move(name)), faults_(faults) {}

    FileStatus size(std::uint64_t& bytes) const override { return inner_->size(bytes); }
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        return inner_->readByte(offset, byte);
    }
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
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
    FileStatus close() override { return inner_->close(); }
    void holdInterruptions() override { inner_->holdInterruptions(); }
    void releaseInterruptions() override { inner_->releaseInterruptions(); }
    FileStatus checkIdentity() const override { return inner_->checkIdentity(); }

private:
    std::unique_ptr<TargetFile> inner_;
    std::string name_;
    Faults& faults_;
};

// A file system whose target files fail as `faults` says.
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

private:
    FileStatus wrap(const std::string& name, FileStatus opened, std::unique_ptr<TargetFile>& file) {
        if (opened.ok()) {
            file = std::make_unique<FaultyTargetFile>(std::move(file), name, faults);
        }
        return opened;
    }

    FileSystem& inner_;
};

}  // namespace sx::test
