#pragma once

#include "platform/FileSystem.h"

namespace sx {

// The cause of a failed system call on `name`, worded as the user's system would word it.
std::string describeFileError(int error, const std::string& name);

// Files of the real file system. Opens never block and never acquire a controlling
// terminal, and only regular files are accepted.
class PosixFileSystem : public FileSystem {
public:
    void testExists(const std::string& name) override;
    std::unique_ptr<TargetFile> openReadWrite(const std::string& name) override;
    std::unique_ptr<TargetFile> openReadOnly(const std::string& name) override;
};

}  // namespace sx
