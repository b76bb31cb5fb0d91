#include "platform/terminal/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sx {

void writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error(path + ": " + std::strerror(errno));
    }
    bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(path.c_str());
        throw std::runtime_error(path + ": " + std::strerror(written ? errno : writeError));
    }
}

}  // namespace sx
