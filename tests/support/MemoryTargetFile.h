#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"

namespace sx::test {

// A target file held in memory that counts its writes and flushes.
class MemoryTargetFile : public TargetFile {
public:
    explicit MemoryTargetFile(std::vector<std::uint8_t> content) : bytes(std::move(content)) {}

    std::uint64_t size() const override { return bytes.size(); }
    std::uint8_t readByte(std::uint32_t offset) override {
        if (offset >= bytes.size()) {
            throw FileError("Input past end", "of file");
        }
        return bytes[offset];
    }
    void writeByte(std::uint32_t offset, std::uint8_t value) override {
        writeAt(offset, std::span<const std::uint8_t>(&value, 1));
    }
    void writeAt(std::uint32_t offset, std::span<const std::uint8_t> data) override {
        ++writes;
        if (offset + data.size() > bytes.size()) {
            bytes.resize(offset + data.size());
        }
        std::copy(data.begin(), data.end(), bytes.begin() + offset);
    }
    void sync() override { ++syncs; }
    void close() override {}

    std::vector<std::uint8_t> bytes;
    int writes = 0;
    int syncs = 0;
};

}  // namespace sx::test
