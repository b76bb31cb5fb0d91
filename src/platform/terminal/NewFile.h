#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sx {

// Writes the bytes to a file that must not exist yet, as careful tools do: into a temporary
// file in the same folder, flushed to the disk, which then gets the final name through a hard
// link (which never replaces a file); then the folder is flushed too. Where the file system
// has no hard links, the final name is created exclusively and written instead. No temporary
// file and no partly written file is left behind, and signals that end the process wait
// meanwhile. Throws std::runtime_error with the path and the system's message when the file
// exists or cannot be written.
void writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace sx
