/*
 * Stands in for a file on disk with a public byte vector, so a test can change or shorten the
 * content between two calls and afterwards see what was written and how often. An empty FileStatus
 * reports success.
 */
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

    FileStatus size(std::uint64_t& count) const override {
        count = bytes.size();
        return {};
    }
    // An offset equal to the size already fails, and then the caller's byte is left as it was.
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        if (offset >= bytes.size()) {
            return {"Input past end", "of file"};
        }
        byte = bytes[offset];
        return {};
    }
    // Writing past the end grows the file and fills any gap with zeros: two bytes at offset 9 of
    // an 8-byte file make it 11 long, with a zero at 8.
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> data) override {
        ++writes;
        if (offset + data.size() > bytes.size()) {
            bytes.resize(offset + data.size());
        }
        std::copy(data.begin(), data.end(), bytes.begin() + offset);
        return {};
    }
    FileStatus sync() override {
        ++syncs;
        return {};
    }
    FileStatus close() override { return {}; }

    std::vector<std::uint8_t> bytes;
    int writes = 0;
    int syncs = 0;
};

}  // namespace sx::test
