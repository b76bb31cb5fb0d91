/*
 * Works on files by DOS handle and turns each outcome into a FileStatus that says what failed and
 * during what. An operation clears the recorded critical error, makes its DOS calls and then lets
 * statusOf judge them; the order matters, since a critical error left from earlier would be blamed
 * on the wrong call. Opening goes through openPlain, which checks the name before DOS sees it and
 * the handle afterwards. A handle that passes is owned by a DosTargetFile, or closed again at once
 * by testExists.
 */
#include "platform/dos/DosFileSystem.h"

#include "platform/dos/DosCalls.h"
#include "platform/dos/DosErrorText.h"
#include "platform/dos/DosFileName.h"
#include "platform/dos/InterruptHooks.h"

namespace sx::dos {
namespace {

// What became of a DOS call: a critical error recorded meanwhile counts first, as the call may
// have been let through (ignored) when DOS did not allow it to fail.
FileStatus statusOf(bool ok, std::uint16_t error, const std::string& name, const char* doing) {
    if (std::optional<std::uint8_t> critical = InterruptHooks::criticalError()) {
        return FileStatus(criticalErrorText(*critical), std::string(doing) + " " + name);
    }
    if (!ok) {
        return FileStatus(dosErrorText(error), std::string(doing) + " " + name);
    }
    return {};
}

class DosTargetFile : public TargetFile {
public:
    DosTargetFile(std::uint16_t handle, std::string name)
        : handle_(handle), name_(std::move(name)) {}
    // Closes the handle if close() has not. The outcome is dropped here, so a caller who needs to
    // know of a failure must call close() first.
    ~DosTargetFile() override {
        if (open_) {
            closeFile(handle_);
        }
    }
    DosTargetFile(const DosTargetFile&) = delete;
    DosTargetFile& operator=(const DosTargetFile&) = delete;

    // Seeks to 0 bytes from the end, so the position DOS returns is the length. This moves the
    // file pointer, which does no harm as readByte and writeAt seek to their own offset first.
    FileStatus size(std::uint64_t& bytes) const override {
        InterruptHooks::clearCriticalError();
        SeekResult end = seekFile(handle_, 0, 2);
        bytes = end.position;
        return statusOf(end.ok, end.error, name_, "while reading");
    }

    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        InterruptHooks::clearCriticalError();
        SeekResult at = seekFile(handle_, offset, 0);
        if (!at.ok) {
            return statusOf(false, at.error, name_, "while reading");
        }
        DosResult read = readFile(handle_, &byte, 1);
        FileStatus status = statusOf(read.ok, read.value, name_, "while reading");
        // At the end of the file DOS reports success with a count of 0, so the count is checked
        // besides the status.
        if (status.ok() && read.value != 1) {
            return FileStatus("Input past end of file", "while reading " + name_);
        }
        return status;
    }

    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
        InterruptHooks::clearCriticalError();
        SeekResult at = seekFile(handle_, offset, 0);
        // DOS takes a 16-bit count, so a longer span is refused before the cast can cut it: 65536
        // would become 0, and a DOS write of 0 bytes sets the file's length to the current
        // position. The refusal is reported as code 1, "Invalid function".
        if (!at.ok || bytes.size() > 0xFFFF) {
            return statusOf(false, at.ok ? 1 : at.error, name_, "while writing");
        }
        auto count = static_cast<std::uint16_t>(bytes.size());
        DosResult written = writeFile(handle_, bytes.data(), count);
        FileStatus status = statusOf(written.ok, written.value, name_, "while writing");
        // A full disk is no error to DOS: the call succeeds with a smaller count, and the bytes
        // that fitted have been written.
        if (status.ok() && written.value != count) {
            return FileStatus("Disk full", "while writing " + name_);
        }
        return status;
    }

    FileStatus sync() override {
        InterruptHooks::clearCriticalError();
        DosResult committed = commitFile(handle_);
        return statusOf(committed.ok, committed.value, name_, "while writing");
    }

    FileStatus close() override {
        if (!open_) {
            return {};
        }
        // Set before the call, so that the destructor does not close the handle again even after a
        // failure; by then DOS may have given the same number to another file.
        open_ = false;
        InterruptHooks::clearCriticalError();
        DosResult closed = closeFile(handle_);
        return statusOf(closed.ok, closed.value, name_, "while closing");
    }

private:
    std::uint16_t handle_;
    std::string name_;
    bool open_ = true;
};

constexpr std::uint16_t fileNotFound = 2;
constexpr std::uint16_t pathNotFound = 3;

bool folderExists(std::string_view folder) {
    constexpr std::uint16_t folderAttribute = 0x10;
    // The copy supplies the NUL that DOS needs at the end; the view is cut from a longer path and
    // has none there.
    DosResult attributes = fileAttributes(std::string(folder).c_str());
    return attributes.ok && (attributes.value & folderAttribute) != 0;
}

// Opens the file; "File not found" for a file in a folder that does not exist becomes "Path not
// found", which DOS itself says for it, though not every DOS does (DOSBox when the path has '/').
DosResult openNamed(const std::string& name, Access access) {
    DosResult opened = openFile(name.c_str(), access);
    // For "NODIR\X.COM" folderOf gives "NODIR"; if that is no folder, code 2 becomes 3. After a
    // critical error the probe is skipped, as statusOf reports that error whatever the code.
    if (!opened.ok && opened.value == fileNotFound && !InterruptHooks::criticalError()) {
        std::string_view folder = folderOf(name);
        if (!folder.empty() && !folderExists(folder)) {
            opened.value = pathNotFound;
        }
    }
    return opened;
}

// Opens a plain file; a device name (CON, NUL, ...) opens a device, which is refused.
FileStatus openPlain(const std::string& name, Access access, const char* doing,
                     std::uint16_t& handle) {
    // c_str() would end at the NUL for DOS, which would then open the shorter name before it.
    if (name.find('\0') != std::string::npos) {
        return FileStatus("Bad file name", std::string(doing) + " a name holding a NUL character");
    }
    if (std::string_view fault = nameFault(name); !fault.empty()) {
        return FileStatus(std::string(fault), std::string(doing) + " " + name);
    }
    // Covers the folder probe in openNamed as well: a critical error during it is also seen by
    // statusOf.
    InterruptHooks::clearCriticalError();
    DosResult opened = openNamed(name, access);
    if (FileStatus status = statusOf(opened.ok, opened.value, name, doing); !status.ok()) {
        return status;
    }
    handle = opened.value;
    constexpr std::uint16_t device = 0x80;
    // Only an open handle tells a device from a file, so this follows the open. A refused handle
    // is closed here, and the caller must not use `handle` after a failure.
    DosResult info = deviceInformation(handle);
    if (info.ok && (info.value & device) != 0) {
        closeFile(handle);
        return FileStatus("Path/File access error (not a plain file)",
                          std::string(doing) + " " + name);
    }
    return {};
}

FileStatus openTarget(const std::string& name, Access access, std::unique_ptr<TargetFile>& file) {
    std::uint16_t handle = 0;
    FileStatus status = openPlain(name, access, "while opening", handle);
    // `file` takes over the handle only on success; on failure it keeps what it held.
    if (status.ok()) {
        file = std::make_unique<DosTargetFile>(handle, name);
    }
    return status;
}

}  // namespace

FileStatus DosFileSystem::testExists(const std::string& name) {
    std::uint16_t handle = 0;
    FileStatus status = openPlain(name, Access::readOnly, "while testing", handle);
    if (!status.ok()) {
        return status;
    }
    // The open has been judged by now, so clearing again lets statusOf speak for the close alone.
    InterruptHooks::clearCriticalError();
    DosResult closed = closeFile(handle);
    return statusOf(closed.ok, closed.value, name, "while testing");
}

FileStatus DosFileSystem::openReadWrite(const std::string& name,
                                        std::unique_ptr<TargetFile>& file) {
    return openTarget(name, Access::readWrite, file);
}

FileStatus DosFileSystem::openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) {
    return openTarget(name, Access::readOnly, file);
}

}  // namespace sx::dos
