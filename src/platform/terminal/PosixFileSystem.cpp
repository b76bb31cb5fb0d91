/*
 * Opens regular files by name and hands them out as TargetFile objects that own the descriptor.
 * Every open passes through openRegular, which rejects other kinds of file; an open for writing
 * must then also get past lockForWriting before an object is made. Reads and writes carry their
 * own offsets, so no file position is shared between calls. A failed system call becomes a
 * FileStatus through failure, which pairs the wording from describeFileError with what was being
 * done.
 */
#include "platform/terminal/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/terminal/SignalHold.h"

namespace sx {
namespace {

// A name without a slash lies in the current directory, which is taken to exist. "/a" gives "/"
// rather than an empty parent, and "dir/a" gives "dir".
bool parentDirectoryExists(const std::string& name) {
    auto slash = name.find_last_of('/');
    if (slash == std::string::npos) {
        return true;
    }
    std::string parent = slash == 0 ? "/" : name.substr(0, slash);
    struct stat info {};
    return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileStatus failure(int error, const std::string& name, const std::string& doing) {
    return {describeFileError(error, name), doing + " " + name};
}

// Opens without blocking or taking a controlling terminal and refuses anything but a regular file.
FileStatus openRegular(const std::string& name, int access, const std::string& doing, int& fd) {
    // c_str() would end at the NUL, so open would act on a shorter name than the one given.
    if (name.find('\0') != std::string::npos) {
        return {"Bad file name", doing + " a name holding a NUL character"};
    }
    // The run's signals do not restart an interrupted call.
    do {
        fd = ::open(name.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return failure(errno, name, doing);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A directory gets its own message; a FIFO or device that opened becomes ENODEV, "not a
        // plain file". The code is picked before close, which may change errno.
        int error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        fd = -1;
        return failure(error, name, doing);
    }
    return {};
}

// Whether two files are one and the same.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether another program holds a whole-file lock (flock) on the file. The lock is only tried
// and given back at once: where such locks are emulated by record locks (NFS), holding it
// would conflict with the record lock taken next.
bool heldWholeFile(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return false;
    }
    // Any other failure of flock counts as not held, which leaves the decision to the record lock
    // that lockForWriting tries next.
    return errno == EWOULDBLOCK;
}

// Locks the whole file against other writers for as long as this open file lives; a file
// system without such locks leaves it unlocked. A file another program has locked with
// either kind of lock is refused.
FileStatus lockForWriting(int fd, const std::string& name) {
    if (heldWholeFile(fd)) {
        return {"File in use by another program", "while opening " + name};
    }
    // The zeroed fields matter: l_start and l_len of 0 cover the file from its start to its end
    // however far it grows, and an open file description lock requires l_pid to be 0.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
        return {};
    }
    if (errno == EAGAIN || errno == EACCES) {
        return {"File in use by another program", "while opening " + name};
    }
    if (errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP) {
        return {};
    }
    return failure(errno, name, "while opening");
}

// Owns the descriptor from construction on, and with it any lock taken by lockForWriting. Copying
// is ruled out because two owners would close the same descriptor twice.
class PosixTargetFile : public TargetFile {
public:
    PosixTargetFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {
        ::fstat(fd_, &opened_);
    }
    ~PosixTargetFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    PosixTargetFile(const PosixTargetFile&) = delete;
    PosixTargetFile& operator=(const PosixTargetFile&) = delete;

    FileStatus size(std::uint64_t& bytes) const override {
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            return failure(errno, name_, "while reading");
        }
        bytes = static_cast<std::uint64_t>(info.st_size);
        return {};
    }

    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        ssize_t got = 0;
        do {
            // pread leaves the file position alone. A result of 0 means the offset is at or beyond
            // the end, which is reported as an error because the caller's byte was not filled.
            got = ::pread(fd_, &byte, 1, static_cast<off_t>(offset));
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            return failure(errno, name_, "while reading");
        }
        if (got == 0) {
            return {"Input past end of file", "while reading " + name_};
        }
        return {};
    }

    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // A write may take only part of the bytes, so the loop goes on after them: of 10 bytes
            // at offset 100, if 4 are taken, the next call writes 6 at 104. After a failure the
            // earlier part stays written.
            ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                return failure(put < 0 ? errno : ENOSPC, name_, "while writing");
            }
            done += static_cast<std::size_t>(put);
        }
        return {};
    }

    FileStatus sync() override {
        if (::fsync(fd_) != 0) {
            return failure(errno, name_, "while writing");
        }
        return {};
    }

    FileStatus close() override {
        int fd = fd_;
        // Cleared before closing, so that neither a second close nor the destructor closes a
        // number that may by then belong to another file. EINTR is not retried for the same
        // reason: Linux has already released the descriptor.
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
            return failure(errno, name_, "while closing");
        }
        return {};
    }

    // The signals that would end the run are held back while an update is under way.
    void holdInterruptions() override { hold_.emplace(); }
    // Ending the hold restores the signal mask, so a signal that arrived meanwhile can take effect
    // here.
    void releaseInterruptions() override { hold_.reset(); }

    FileStatus checkIdentity() const override {
        struct stat now {};
        struct stat named {};
        // Two things must hold: the open file still has a name somewhere (link count above 0), and
        // the name used to open it still leads to the same device and inode. A rename with a new
        // file put in its place fails only the second test.
        bool there = ::fstat(fd_, &now) == 0 && now.st_nlink > 0 &&
                     ::stat(name_.c_str(), &named) == 0 && sameFile(named, opened_);
        if (there) {
            return {};
        }
        return {"File deleted or replaced by another program",
                "since it was opened, nothing written"};
    }

private:
    int fd_;
    std::string name_;
    // Identity as it was at opening, the reference for checkIdentity.
    struct stat opened_ {};
    // Empty unless an update is under way. If the object is destroyed during one, the descriptor
    // is closed first and the signals are released after it.
    std::optional<SignalHold> hold_;
};

FileStatus open(const std::string& name, int access, std::unique_ptr<TargetFile>& file) {
    int fd = -1;
    FileStatus status = openRegular(name, access, "while opening", fd);
    // Only a writer takes the lock; read-only opens neither lock nor test for one. Until the
    // object exists nothing else owns the descriptor, so a refused lock has to close it here.
    if (status.ok() && access == O_RDWR) {
        status = lockForWriting(fd, name);
        if (!status.ok()) {
            ::close(fd);
        }
    }
    if (status.ok()) {
        file = std::make_unique<PosixTargetFile>(fd, name);
    }
    return status;
}

}  // namespace

std::string describeFileError(int error, const std::string& name) {
    switch (error) {
        case ENOENT:
            // ENOENT covers both a missing file and a missing folder, so the parent is looked up
            // to tell them apart.
            return parentDirectoryExists(name) ? "File not found" : "Path not found";
        case ENOTDIR:
            return "Path not found";
        case EACCES:
        case EPERM:
            return "Permission denied";
        case EROFS:
            return "Disk write-protected";
        case ETXTBSY:
            return "File in use by a running program";
        case EISDIR:
            return "Path/File access error (a directory)";
        case ENODEV:
        case ENXIO:
            return "Path/File access error (not a plain file)";
        case ENAMETOOLONG:
            return "Bad file name (too long)";
        case ELOOP:
            return "Bad file name (too many links)";
        case ENOSPC:
        case EDQUOT:
            return "Disk full";
        case EFBIG:
            return "File too large";
        case EMFILE:
        case ENFILE:
            return "Too many files";
        default:
            return "Device I/O error";
    }
}

FileStatus PosixFileSystem::testExists(const std::string& name) {
    int fd = -1;
    FileStatus status = openRegular(name, O_RDONLY, "while testing", fd);
    // Opening is the whole test, so the descriptor is closed at once; an interrupted close still
    // counts as success.
    if (status.ok() && ::close(fd) != 0 && errno != EINTR) {
        return failure(errno, name, "while testing");
    }
    return status;
}

FileStatus PosixFileSystem::openReadWrite(const std::string& name,
                                          std::unique_ptr<TargetFile>& file) {
    return open(name, O_RDWR, file);
}

FileStatus PosixFileSystem::openReadOnly(const std::string& name,
                                         std::unique_ptr<TargetFile>& file) {
    return open(name, O_RDONLY, file);
}

}  // namespace sx
