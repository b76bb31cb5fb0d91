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
    std::size_t bytesBeforeFailure = 0;  // what a failing write still puts in place first
    int failingSyncs = 0;                // so many of the next flushes fail
};

// A target file that passes everything on to another one, except the failures it injects.
class FaultyTargetFile : public TargetFile {
public:
    FaultyTargetFile(std::unique_ptr<TargetFile> inner, std::string name, Faults& faults)
        : inner_(std::move(inner)), name_(std::move(name)), faults_(faults) {}

    std::uint64_t size() const override { return inner_->size(); }
    std::uint8_t readByte(std::uint32_t offset) override { return inner_->readByte(offset); }
    void writeByte(std::uint32_t offset, std::uint8_t value) override {
        writeAt(offset, std::span<const std::uint8_t>(&value, 1));
    }
    void writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
        if (faults_.failingWrites == 0) {
            inner_->writeAt(offset, bytes);
            return;
        }
        --faults_.failingWrites;
        std::size_t partial = std::min(faults_.bytesBeforeFailure, bytes.size());
        if (partial > 0) {
            inner_->writeAt(offset, bytes.first(partial));
        }
        throw FileError("Disk full", "while writing " + name_);
    }
    void sync() override {
        if (faults_.failingSyncs == 0) {
            inner_->sync();
            return;
        }
        --faults_.failingSyncs;
        throw FileError("Device I/O error", "while writing " + name_);
    }
    void close() override { inner_->close(); }

private:
    std::unique_ptr<TargetFile> inner_;
    std::string name_;
    Faults& faults_;
};

// A file system whose target files fail as `faults` says.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}
    void testExists(const std::string& name) override { inner_.testExists(name); }
    std::unique_ptr<TargetFile> openReadWrite(const std::string& name) override {
        return std::make_unique<FaultyTargetFile>(inner_.openReadWrite(name), name, faults);
    }
    std::unique_ptr<TargetFile> openReadOnly(const std::string& name) override {
        return std::make_unique<FaultyTargetFile>(inner_.openReadOnly(name), name, faults);
    }

    Faults faults;

private:
    FileSystem& inner_;
};

}  // namespace sx::test
