#include "platform/terminal/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/terminal/SignalHold.h"

namespace sx {
namespace {

// A failed step: the system's error number, 0 for none.
using Error = int;

Error lastError(int result) {
    return result < 0 ? errno : 0;
}

int openExclusive(const std::string& path) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes every byte, however few each write takes; a write that takes none means a full disk.
Error writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : ENOSPC;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// Flushes to the disk; a file system that cannot (EINVAL) keeps what it has.
Error flush(int fd) {
    Error error = lastError(::fsync(fd));
    return error == EINVAL ? 0 : error;
}

// Writes, flushes and closes the open file; the first failure counts.
Error fill(int fd, std::span<const std::uint8_t> bytes) {
    Error error = writeAll(fd, bytes);
    if (error == 0) {
        error = flush(fd);
    }
    Error closed = ::close(fd) != 0 && errno != EINTR ? errno : 0;
    return error != 0 ? error : closed;
}

// Creates `path` exclusively and fills it; a file it could not fill is removed.
Error createFilled(const std::string& path, std::span<const std::uint8_t> bytes) {
    int fd = openExclusive(path);
    if (fd < 0) {
        return errno;
    }
    Error error = fill(fd, bytes);
    if (error != 0) {
        ::unlink(path.c_str());
    }
    return error;
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A temporary name in the folder that no other file has yet: the file is created with it.
int createTemporary(const std::string& folder, std::string& name) {
    for (unsigned attempt = 0;; ++attempt) {
        name =
            folder + "/.sxconf-new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        int fd = openExclusive(name);
        if (fd >= 0 || errno != EEXIST || attempt == 100) {
            return fd;
        }
    }
}

// Where the file system has no hard links, `link` says so with one of these.
bool noHardLinks(Error error) {
    return error == EPERM || error == ENOTSUP || error == ENOSYS;
}

// Fills a temporary file, then gives it the final name, which `link` never takes from
// another file; without hard links the final name is created and filled instead.
Error writeThroughTemporary(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temporary;
    int fd = createTemporary(folderOf(path), temporary);
    if (fd < 0) {
        return errno;
    }
    Error error = fill(fd, bytes);
    if (error == 0) {
        error = lastError(::link(temporary.c_str(), path.c_str()));
    }
    ::unlink(temporary.c_str());
    return noHardLinks(error) ? createFilled(path, bytes) : error;
}

// Flushes the folder's entries, so that the new name survives a crash. A folder that cannot be
// opened for it (no read permission) or flushed (EINVAL) is left to the system.
Error flushFolder(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    Error error = flush(fd);
    ::close(fd);
    return error;
}

}  // namespace

void writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    SignalHold hold;  // a signal that ends the process waits until no temporary file is left
    Error error = writeThroughTemporary(path, bytes);
    if (error == 0) {
        error = flushFolder(path);
        if (error != 0) {
            ::unlink(path.c_str());
        }
    }
    if (error != 0) {
        throw std::runtime_error(path + ": " + std::strerror(error));
    }
}

}  // namespace sx
