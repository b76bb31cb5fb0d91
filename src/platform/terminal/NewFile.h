#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sx {

// Writes the bytes to a file that must not exist yet; throws std::runtime_error, with the
// system's message, when it exists or cannot be written (a partly written file is removed).
void writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace sx
