#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace sx {

// What became of a file operation: success, or the cause of its failure in the words of the
// system ("File not found") and the place of the failure (what was being done, to which file).
class [[nodiscard]] FileStatus {
public:
    FileStatus() = default;
    FileStatus(std::string cause, std::string place)
        : cause_(std::move(cause)), place_(std::move(place)) {}

    bool ok() const { return cause_.empty(); }
    const std::string& cause() const { return cause_; }
    const std::string& place() const { return place_; }
    // The cause and the place as one line.
    std::string message() const { return cause_ + " " + place_; }

private:
    std::string cause_;
    std::string place_;
};

// The file being configured, open for reading and writing, reached at 0-based offsets. Every
// operation returns what became of it; what it hands back is valid only on success.
class TargetFile {
public:
    virtual ~TargetFile() = default;
    virtual FileStatus size(std::uint64_t& bytes) const = 0;
    virtual FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) = 0;
    // One positioned write of a whole range, for updates that must land together.
    virtual FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) = 0;
    // Forces what was written onto the storage device.
    virtual FileStatus sync() = 0;
    virtual FileStatus close() = 0;
    // Between these two, whatever would end the program from outside (a signal) waits, so that
    // an update in several steps is not cut short. Nothing to do where no such thing happens.
    virtual void holdInterruptions() {}
    virtual void releaseInterruptions() {}
    // Fails when the open file is no longer the one its name leads to: deleted, or another
    // file put in its place. Where the system cannot tell (DOS), it is taken to be.
    virtual FileStatus checkIdentity() const { return {}; }
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Opens the file for reading only and closes it again.
    virtual FileStatus testExists(const std::string& name) = 0;
    // Where the system has locks, the file stays locked against other writers while it is
    // open, and one that another program holds open this way is refused.
    virtual FileStatus openReadWrite(const std::string& name,
                                     std::unique_ptr<TargetFile>& file) = 0;
    // The same for a file that is only read: every write to it fails.
    virtual FileStatus openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) = 0;
};

}  // namespace sx
