/*
 * Copies the console into the page: show asks which rows changed, drawRow packs each of them into
 * a text and a colour buffer, and small JavaScript functions hand these to Module.page, with the
 * cursor placed last.
 */
#include "platform/web/WebScreen.h"

#include <emscripten.h>

#include <algorithm>

namespace sx::web {
namespace {

// clang-format off
EM_JS(void, page_draw_row, (int row, const char* text, const std::uint8_t* colours), {
    Module.page.drawRow(row, UTF8ToString(text), HEAPU8.slice(colours, colours + 80));
});

EM_JS(void, page_place_cursor, (int row, int column), {
    Module.page.placeCursor(row, column);
});
// clang-format on

}  // namespace

void WebScreen::show(Console& console) {
    Console::Changes changes = console.takeChanges();
    for (int row = 1; row <= Console::rows; ++row) {
        if (changes[static_cast<std::size_t>(row - 1)].any()) {
            drawRow(console, row);
        }
    }
    Position cursor = console.cursor();
    page_place_cursor(cursor.row, std::min(cursor.column, Console::columns));
}

// Colours as one byte per cell: foreground in the low four bits, background above them.
void WebScreen::drawRow(const Console& console, int row) {
    text_.clear();
    for (int column = 1; column <= Console::columns; ++column) {
        const Cell& cell = console.cell(row, column);
        text_ += glyphs_.glyph(cell.code).bytes;
        // Foreground 7 on background 1 gives 7 + 16 = 23.
        colours_[static_cast<std::size_t>(column - 1)] =
            static_cast<std::uint8_t>(cell.fg | cell.bg << 4);
    }
    // UTF8ToString and slice both make copies, so the next row can reuse the two buffers.
    page_draw_row(row, text_.c_str(), colours_.data());
}

}  // namespace sx::web
