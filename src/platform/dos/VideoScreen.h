#pragma once

#include <array>
#include <cstdint>

#include "platform/Console.h"

namespace sx::dos {

// Shows the console's grid in the text video memory of page 0 (segment B800h, B000h on a
// monochrome adapter), each cell as its CP437 code and the PC attribute byte of its colours (on
// a monochrome adapter: normal, bright or reverse, see monochromeStyle). The hardware cursor is
// shown throughout, with its shape as found (the BIOS's own when it was hidden), and follows the
// console's cursor: in a field it stands right after the glyph, as on the terminal. The screen
// is not cleared at the end.
class VideoScreen {
public:
    // Works in 80 x 25 text mode: another mode (40 columns, graphics, 43 or 50 rows) is
    // replaced by 80 x 25 text (colour, or monochrome when that adapter is active).
    VideoScreen();
    VideoScreen(const VideoScreen&) = delete;
    VideoScreen& operator=(const VideoScreen&) = delete;

    // Writes the cells that changed since the last frame and places the cursor.
    void show(Console& console);

private:
    void placeCursor(const Console& console);

    std::uint16_t segment_ = 0;
    bool monochrome_ = false;
    Position placed_{0, 0};
    std::array<std::uint16_t, Console::columns> row_{};
};

}  // namespace sx::dos
