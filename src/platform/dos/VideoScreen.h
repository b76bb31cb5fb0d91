#pragma once

#include <array>
#include <cstdint>

#include "platform/Console.h"

namespace sx::dos {

// Shows the console's grid in the text video memory of page 0 (segment B800h, B000h on a
// monochrome adapter), each cell as its CP437 code and the PC attribute byte of its colours.
// The hardware cursor follows the console's cursor. It is hidden while the line editor's cursor
// glyph stands just before it (the glyph is then the cursor) and shown elsewhere, as after the
// fatal report's last line and at the end, with its shape as found. The screen is not cleared
// at the end.
class VideoScreen {
public:
    // Works in 80 x 25 text mode: another mode (40 columns, graphics, 43 or 50 rows) is
    // replaced by 80 x 25 text (colour, or monochrome when that adapter is active).
    VideoScreen();
    ~VideoScreen();
    VideoScreen(const VideoScreen&) = delete;
    VideoScreen& operator=(const VideoScreen&) = delete;

    // Writes the cells that changed since the last frame and places the cursor.
    void show(Console& console);

private:
    void placeCursor(const Console& console);

    std::uint16_t segment_ = 0;
    std::uint16_t startShape_ = 0;
    Position placed_{0, 0};
    bool shown_ = true;
    std::array<std::uint16_t, Console::columns> row_{};
};

}  // namespace sx::dos
