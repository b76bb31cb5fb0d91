#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Console.h"

namespace sx::test {

// A screen file of the test monitor: text video memory and the BIOS's cursor and mode, as
// they were at a snapshot or as the program ended, with its memory-use record then.
struct ScreenFile {
    struct MemoryUse {
        int heapReserve = 0;
        int heapPeak = 0;
        int stackReserve = 0;
        int stackPeak = 0;
        int tonesAsked = 0;
        int tonesSounded = 0;
    };

    std::vector<std::uint16_t> cells;  // 80 x 25: the character, then the attribute byte
    Position cursor;                   // 1-based
    bool cursorVisible = false;
    int videoMode = 0;
    bool keysUsedUp = false;
    int keysLeft = 0;
    std::optional<MemoryUse> memory;  // when the file has the record
    int elapsedTicks = 0;             // of the BIOS clock, since the monitor was configured

    // The file, or nothing when it is missing or short.
    static std::optional<ScreenFile> read(const std::filesystem::path& path);
    // The differences from the in-memory console (cells and cursor), empty when there are none.
    // In the monochrome mode (7) each colour pair is expected as that adapter's attribute.
    std::string differencesFrom(const Console& console) const;
    // The characters as text rows between '|' marks.
    std::string text() const;
};

}  // namespace sx::test
