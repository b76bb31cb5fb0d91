#pragma once

#include <cstddef>
#include <string>

namespace sx {

// A text that fits in `width` columns: as it is, or, when longer, "..." and its end, which
// says most of a file's name or of what became of a file.
std::string keepingEnd(const std::string& text, std::size_t width);

}  // namespace sx
