#include "platform/dos/VideoScreen.h"

#include <algorithm>

#include "platform/Cp437.h"
#include "platform/dos/BiosCalls.h"

namespace sx::dos {
namespace {

constexpr std::uint8_t monochromeMode = 7;
constexpr std::uint8_t colourMode = 3;
constexpr std::uint16_t rowsOffset = 0x84;  // rows - 1 (EGA and later; 0 before)

bool isTextMode80x25(const bios::VideoState& state) {
    bool textMode = state.mode == 2 || state.mode == colourMode || state.mode == monochromeMode;
    std::uint8_t lastRow = peekByte(bios::dataSegment, rowsOffset);
    return textMode && state.columns == Console::columns &&
           (lastRow == 0 || lastRow == Console::rows - 1);
}

std::uint16_t cellWord(const Cell& cell) {
    return static_cast<std::uint16_t>((cell.bg << 4 | cell.fg) << 8 | cell.code);
}

}  // namespace

VideoScreen::VideoScreen() {
    bios::VideoState state = bios::videoState();
    if (!isTextMode80x25(state)) {
        bios::setVideoMode(state.mode == monochromeMode || state.mode == 0x0F ? monochromeMode
                                                                              : colourMode);
        state = bios::videoState();
    }
    if (state.page != 0) {
        bios::setActivePage(0);
    }
    segment_ = state.mode == monochromeMode ? 0xB000 : 0xB800;
    startShape_ = bios::cursorShape();
    if ((startShape_ & bios::hiddenCursor) != 0) {
        startShape_ = state.mode == monochromeMode ? 0x0B0C : 0x0607;  // the BIOS's own shapes
    }
}

VideoScreen::~VideoScreen() {
    bios::setCursorShape(startShape_);
}

void VideoScreen::show(Console& console) {
    Console::Changes changes = console.takeChanges();
    for (int row = 1; row <= Console::rows; ++row) {
        ChangedColumns changed = changes[static_cast<std::size_t>(row - 1)];
        if (!changed.any()) {
            continue;
        }
        auto count = static_cast<std::uint16_t>(changed.last - changed.first + 1);
        for (int column = changed.first; column <= changed.last; ++column) {
            row_[static_cast<std::size_t>(column - changed.first)] =
                cellWord(console.cell(row, column));
        }
        auto offset =
            static_cast<std::uint16_t>(((row - 1) * Console::columns + changed.first - 1) * 2);
        copyWordsOut(segment_, offset, row_.data(), count);
    }
    placeCursor(console);
}

void VideoScreen::placeCursor(const Console& console) {
    Position cursor = console.cursor();
    Position at{cursor.row, std::min(cursor.column, Console::columns)};
    if (at != placed_) {
        bios::setCursorPosition(static_cast<std::uint8_t>(at.row - 1),
                                static_cast<std::uint8_t>(at.column - 1));
        placed_ = at;
    }
    bool behindGlyph = cursor.column > 1 && console.cell(cursor.row, cursor.column - 1).code ==
                                                static_cast<std::uint8_t>(cp437::shadeMedium);
    if (behindGlyph == shown_) {
        shown_ = !behindGlyph;
        bios::setCursorShape(shown_ ? startShape_ : bios::hiddenCursor);
    }
}

}  // namespace sx::dos
