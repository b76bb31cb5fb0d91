#pragma once

#include <span>

#include "platform/FileSystem.h"
#include "settingsfile/StagedBytes.h"

namespace sx {

// Added to the place of a failed commit's status: whether the file holds its old bytes.
inline constexpr std::string_view restoredNote = ", file restored unchanged";
inline constexpr std::string_view notRestoredNote = ", file may be partly changed";

// Puts the staged bytes into the open file in place: one positioned write over the range they
// span, then a flush to the device. The bytes of the range that are not staged are read just
// before and written back as they are, so no other byte changes; the file keeps its size.
// When the write or the flush fails, the range's original bytes are written back and flushed
// as far as the file allows, and the failure is returned with restoredNote or notRestoredNote
// behind its place. Interruptions of the file's update are held off meanwhile. Nothing is
// written when nothing is staged.
FileStatus commitInPlace(TargetFile& file, std::span<const StagedByte> staged);

}  // namespace sx
