/*
 * Opens regular files by name and reads or writes them at absolute offsets, turning failed system
 * calls into a FileError that carries a text for the user and a note of what was being done.
 * Opening goes through one checked routine; its descriptor then passes to a target file object
 * that owns it, or is closed at once when only existence was asked. The descriptor's own file
 * position plays no part, so reads and writes may come in any order.
 */
#include "platform/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sx {
namespace {

// Tells a missing file from a missing directory, since ENOENT covers both. For "a/b.txt" it looks
// at "a", for "/b.txt" at the root; a name without a slash lies in the current directory, which is
// taken to exist.
bool parentDirectoryExists(const std::string& name) {
    auto slash = name.find_last_of('/');
    if (slash == std::string::npos) {
        return true;
    }
    std::string parent = slash == 0 ? "/" : name.substr(0, slash);
    struct stat info {};
    return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

[[noreturn]] void fail(int error, const std::string& name, const std::string& doing) {
    throw FileError(describeFileError(error, name), doing + " " + name);
}

// Opens without blocking or taking a controlling terminal and refuses anything but a regular file.
int openRegular(const std::string& name, int access, const std::string& doing) {
    // c_str() would be read only up to the NUL, so open would act on a shorter name than the one
    // given.
    if (name.find('\0') != std::string::npos) {
        throw FileError("Bad file name", doing + " a name holding a NUL character");
    }
    int fd = ::open(name.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fail(errno, name, doing);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A file of the wrong kind is no failed call and sets no errno, so a code that
        // describeFileError knows is chosen here.
        int error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        fail(error, name, doing);
    }
    return fd;
}

class PosixTargetFile : public TargetFile {
public:
    PosixTargetFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
    ~PosixTargetFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    PosixTargetFile(const PosixTargetFile&) = delete;
    PosixTargetFile& operator=(const PosixTargetFile&) = delete;

    std::uint64_t size() const override {
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            fail(errno, name_, "while reading");
        }
        return static_cast<std::uint64_t>(info.st_size);
    }

    std::uint8_t readByte(std::uint32_t offset) override {
        std::uint8_t value = 0;
        ssize_t got = ::pread(fd_, &value, 1, static_cast<off_t>(offset));
        if (got < 0) {
            fail(errno, name_, "while reading");
        }
        // pread reports an offset at or past the end as zero bytes, not as an error.
        if (got == 0) {
            throw FileError("Input past end of file", "while reading " + name_);
        }
        return value;
    }

    void writeByte(std::uint32_t offset, std::uint8_t value) override {
        writeAt(offset, std::span<const std::uint8_t>(&value, 1));
    }

    void writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
        std::size_t done = 0;
        // pwrite may take only part of the bytes: if 4 of 10 are written, the next round sends the
        // other 6 at offset + 4. A call interrupted before it wrote anything is simply repeated.
        while (done < bytes.size()) {
            ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                // A write of zero bytes sets no errno; treating it as a full disk also keeps the
                // loop from running forever.
                fail(put < 0 ? errno : ENOSPC, name_, "while writing");
            }
            done += static_cast<std::size_t>(put);
        }
    }

    void sync() override {
        if (::fsync(fd_) != 0) {
            fail(errno, name_, "while writing");
        }
    }

    void close() override {
        int fd = fd_;
        // Forgotten before the call, so that the destructor does not close the same number again,
        // even when fail throws. EINTR is not retried, because Linux has released the descriptor
        // by then.
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
            fail(errno, name_, "while closing");
        }
    }

private:
    int fd_;
    std::string name_;
};

}  // namespace

std::string describeFileError(int error, const std::string& name) {
    switch (error) {
        case ENOENT:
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
            return "Disk full";
        case EMFILE:
        case ENFILE:
            return "Too many files";
        default:
            return "Device I/O error";
    }
}

void PosixFileSystem::testExists(const std::string& name) {
    int fd = openRegular(name, O_RDONLY, "while testing");
    if (::close(fd) != 0 && errno != EINTR) {
        fail(errno, name, "while testing");
    }
}

std::unique_ptr<TargetFile> PosixFileSystem::openReadWrite(const std::string& name) {
    return std::make_unique<PosixTargetFile>(openRegular(name, O_RDWR, "while opening"), name);
}

std::unique_ptr<TargetFile> PosixFileSystem::openReadOnly(const std::string& name) {
    return std::make_unique<PosixTargetFile>(openRegular(name, O_RDONLY, "while opening"), name);
}

}  // namespace sx
