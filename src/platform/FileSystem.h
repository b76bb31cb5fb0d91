#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace sx {

// A failing file operation: the cause in the words of the system ("File not found") and
// the place of the failure (what was being done, to which file).
class FileError : public std::runtime_error {
public:
    FileError(std::string cause, std::string place)
        : std::runtime_error(cause + " " + place),
          cause_(std::move(cause)),
          place_(std::move(place)) {}
    const std::string& cause() const { return cause_; }
    const std::string& place() const { return place_; }

private:
    std::string cause_;
    std::string place_;
};

// The file being configured, open for reading and writing, reached at 0-based offsets.
class TargetFile {
public:
    virtual ~TargetFile() = default;
    virtual std::uint64_t size() const = 0;
    virtual std::uint8_t readByte(std::uint32_t offset) = 0;
    virtual void writeByte(std::uint32_t offset, std::uint8_t value) = 0;
    // One positioned write of a whole range, for updates that must land together.
    virtual void writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) = 0;
    // Forces what was written onto the storage device.
    virtual void sync() = 0;
    virtual void close() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Opens the file for reading only and closes it again; throws FileError when it cannot.
    virtual void testExists(const std::string& name) = 0;
    virtual std::unique_ptr<TargetFile> openReadWrite(const std::string& name) = 0;
    // The same for a file that is only read: every write to it fails.
    virtual std::unique_ptr<TargetFile> openReadOnly(const std::string& name) = 0;
};

}  // namespace sx
