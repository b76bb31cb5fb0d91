#pragma once

#include "platform/FileSystem.h"

namespace sx {

// The cause of a failed system call on `name`, worded as the user's system would word it.
std::string describeFileError(int error, const std::string& name);

// Files of the real file system. Opens never block and never acquire a controlling
// terminal, and only regular files are accepted. A file open for writing holds a write lock on
// its open file description (released when it closes), so a second writer that honours such
// locks is refused. An update holds back the signals that would end the run.
class PosixFileSystem : public FileSystem {
public:
    FileStatus testExists(const std::string& name) override;
    FileStatus openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) override;
    FileStatus openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) override;
};

}  // namespace sx
