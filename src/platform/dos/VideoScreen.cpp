/*
 * Copies the changed cells of the console into text video memory, row by row. The constructor
 * first settles the mode, page, segment and cursor shape that the later frames rely on. For each
 * changed row, show builds the words in row_ and copies them out in one go, then moves the cursor
 * if its place differs from the last one set.
 */
#include "platform/dos/VideoScreen.h"

#include <algorithm>

#include "platform/MonochromeStyle.h"
#include "platform/dos/BiosCalls.h"

namespace sx::dos {
namespace {

constexpr std::uint8_t monochromeMode = 7;
constexpr std::uint8_t colourMode = 3;
constexpr std::uint16_t rowsOffset = 0x84;  // rows - 1 (EGA and later; 0 before)

bool isTextMode80x25(const bios::VideoState& state) {
    bool textMode = state.mode == 2 || state.mode == colourMode || state.mode == monochromeMode;
    // The mode number does not tell the row count, since mode 3 can also run with 43 or 50 rows.
    std::uint8_t lastRow = peekByte(bios::dataSegment, rowsOffset);
    return textMode && state.columns == Console::columns &&
           (lastRow == 0 || lastRow == Console::rows - 1);
}

// The attribute byte of a cell's colours: the colours themselves, or on a monochrome adapter the
// attribute that adapter has for their style (colour attributes would show as underlines there).
std::uint8_t attributeOf(const Cell& cell, bool monochrome) {
    if (!monochrome) {
        // The background goes in the high four bits: foreground 14 on background 1 gives 0x1E.
        return static_cast<std::uint8_t>(cell.bg << 4 | cell.fg);
    }
    switch (monochromeStyle(cell.fg, cell.bg)) {
        case MonochromeStyle::bright:
            return 0x0F;
        case MonochromeStyle::reverse:
            return 0x70;
        case MonochromeStyle::normal:
            break;
    }
    return 0x07;
}

std::uint16_t cellWord(const Cell& cell, bool monochrome) {
    return static_cast<std::uint16_t>(attributeOf(cell, monochrome) << 8 | cell.code);
}

}  // namespace

VideoScreen::VideoScreen() {
    bios::VideoState state = bios::videoState();
    if (!isTextMode80x25(state)) {
        // Mode 0Fh is monochrome graphics, so it goes to mode 7 as well.
        bios::setVideoMode(state.mode == monochromeMode || state.mode == 0x0F ? monochromeMode
                                                                              : colourMode);
        // Read again because the mode set changes the mode and page tested below.
        state = bios::videoState();
    }
    if (state.page != 0) {
        bios::setActivePage(0);
    }
    monochrome_ = state.mode == monochromeMode;
    segment_ = monochrome_ ? 0xB000 : 0xB800;
    if ((bios::cursorShape() & bios::hiddenCursor) != 0) {
        bios::setCursorShape(monochrome_ ? 0x0B0C : 0x0607);  // the BIOS's own shapes
    }
}

void VideoScreen::show(Console& console) {
    Console::Changes changes = console.takeChanges();
    for (int row = 1; row <= Console::rows; ++row) {
        ChangedColumns changed = changes[static_cast<std::size_t>(row - 1)];
        if (!changed.any()) {
            continue;
        }
        // The span includes both ends, and unchanged cells between them are written again.
        auto count = static_cast<std::uint16_t>(changed.last - changed.first + 1);
        for (int column = changed.first; column <= changed.last; ++column) {
            row_[static_cast<std::size_t>(column - changed.first)] =
                cellWord(console.cell(row, column), monochrome_);
        }
        // Rows and columns count from 1 and a cell takes two bytes: row 2, column 5 gives (80 + 4)
        // * 2 = 168.
        auto offset =
            static_cast<std::uint16_t>(((row - 1) * Console::columns + changed.first - 1) * 2);
        copyWordsOut(segment_, offset, row_.data(), count);
    }
    placeCursor(console);
}

void VideoScreen::placeCursor(const Console& console) {
    Position cursor = console.cursor();
    // A console cursor beyond the last column is held on it, as the hardware cursor has to stay in
    // the row.
    Position at{cursor.row, std::min(cursor.column, Console::columns)};
    // placed_ starts at 0, 0, which is no cell of the screen, so the first frame sets the cursor.
    if (at != placed_) {
        bios::setCursorPosition(static_cast<std::uint8_t>(at.row - 1),
                                static_cast<std::uint8_t>(at.column - 1));
        placed_ = at;
    }
}

}  // namespace sx::dos
