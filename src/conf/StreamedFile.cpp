/*
 * Serves a stream's content as a file held in memory: read fills it, then readByte answers from
 * the kept bytes alone, while size gives the full count.
 */
#include "conf/StreamedFile.h"

#include <array>

namespace sx {

FileStatus StreamedFile::read(std::istream& in, const std::string& name,
                              std::unique_ptr<TargetFile>& file) {
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    std::array<char, 4096> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        auto got = static_cast<std::size_t>(in.gcount());
        // With 65000 bytes held and 4096 read, only 536 are kept; once 65536 are held, none.
        std::size_t keep = std::min(got, kept - std::min(bytes.size(), kept));
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(keep));
        size += got;
    }
    // The normal end of input sets eof and fail too, so only bad marks a device error.
    if (in.bad()) {
        return {"Device I/O error", "while reading " + name};
    }
    file.reset(new StreamedFile(std::move(bytes), size, name));
    return {};
}

FileStatus StreamedFile::size(std::uint64_t& bytes) const {
    bytes = size_;
    return {};
}

FileStatus StreamedFile::readByte(std::uint32_t offset, std::uint8_t& byte) {
    if (offset >= bytes_.size()) {
        return {"Input past end of file", "while reading " + name_};
    }
    byte = bytes_[offset];
    return {};
}

FileStatus StreamedFile::writeAt(std::uint32_t, std::span<const std::uint8_t>) {
    return {"Access denied", "while writing " + name_};
}

}  // namespace sx
