#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Console.h"
#include "platform/GlyphTable.h"

namespace sx::web {

// Shows the console's grid in the page's #screen: each changed row is drawn again as the
// Unicode characters of its CP437 glyphs, with each cell's colours beside them; rows that did
// not change are not touched. The cursor goes where the console put it (a cursor just past
// the right edge shows in the last column).
class WebScreen {
public:
    WebScreen() : glyphs_(GlyphSet::unicode, "") {}

    // Draws the rows that changed since the last frame and places the cursor.
    void show(Console& console);

private:
    void drawRow(const Console& console, int row);

    GlyphTable glyphs_;
    std::string text_;
    std::array<std::uint8_t, Console::columns> colours_{};
};

}  // namespace sx::web
