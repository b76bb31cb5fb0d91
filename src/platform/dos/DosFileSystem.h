#pragma once

#include "platform/FileSystem.h"

namespace sx::dos {

// Files through DOS's handle calls. A failure is reported in DOS's words for its error code;
// a critical error (a write-protected disk, a drive not ready, a read fault) in the words for
// the code the critical-error handler recorded. Names are refused when DOS would shorten them
// to another file's 8.3 name, and devices (CON, NUL, ...) are refused as not plain files.
// The file is opened for writing with sharing mode "deny write", so that where SHARE or a
// network is loaded a second writer is refused ("Sharing violation"); without them DOS keeps
// no one out. DOS has no file identity to check: a file deleted or replaced at its name while
// the run goes on is not noticed (checkIdentity always passes); the settings block read again
// before the commit still catches a change.
class DosFileSystem : public FileSystem {
public:
    FileStatus testExists(const std::string& name) override;
    FileStatus openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) override;
    FileStatus openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) override;
};

}  // namespace sx::dos
