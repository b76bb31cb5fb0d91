#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace sx {

// A program file that a stream hands over (standard input), read to its end at once: its first
// bytes are kept (a program file is far smaller), the rest only counted, so that a long stream
// costs no memory. It is only read: a write fails.
class StreamedFile : public TargetFile {
public:
    // The bytes of the stream kept for reading; the settings block lies well inside them.
    static constexpr std::size_t kept = 64 * 1024;

    // Reads the stream to its end into `file`; the status tells of a failed read, with `name`
    // as the place.
    static FileStatus read(std::istream& in, const std::string& name,
                           std::unique_ptr<TargetFile>& file);

    FileStatus size(std::uint64_t& bytes) const override;
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override;
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override;
    FileStatus sync() override { return {}; }
    FileStatus close() override { return {}; }

private:
    StreamedFile(std::vector<std::uint8_t> bytes, std::uint64_t size, std::string name)
        : bytes_(std::move(bytes)), size_(size), name_(std::move(name)) {}

    std::vector<std::uint8_t> bytes_;
    std::uint64_t size_;
    std::string name_;
};

}  // namespace sx
