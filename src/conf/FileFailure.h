#pragma once

#include <stdexcept>

#include "platform/FileSystem.h"

namespace sx {

// A failed file operation of sxconf, thrown to its command's end, which reports it.
class FileFailure : public std::runtime_error {
public:
    explicit FileFailure(const FileStatus& status)
        : std::runtime_error(status.message()), status_(status) {}
    const FileStatus& status() const { return status_; }

private:
    FileStatus status_;
};

// Throws the failure a status tells of; nothing when it tells of success.
inline void throwIfFailed(const FileStatus& status) {
    if (!status.ok()) {
        throw FileFailure(status);
    }
}

}  // namespace sx
