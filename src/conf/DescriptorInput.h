#pragma once

#include <array>
#include <streambuf>

namespace sx {

// An input descriptor (standard input) as a stream buffer that reads the descriptor itself, so
// that a failed read (EIO, a directory) sets the stream's badbit instead of passing for the end
// of the input, as a read through stdio does.
class DescriptorInput : public std::streambuf {
public:
    explicit DescriptorInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

}  // namespace sx
