/*
 * Keeps the screen as cells and, per row, one span of changed columns. Printing and clearing both
 * end in write, which records a cell only if it differs; takeChanges hands the spans over and
 * starts anew.
 */
#include "platform/Console.h"

#include <algorithm>

namespace sx {

Console::Console() {
    markAllChanged();
}

void Console::clear() {
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            write(row, column, Cell{});
        }
    }
    cursor_ = {};
}

void Console::setColour(int fg, int bg) {
    fg_ = static_cast<std::uint8_t>(fg & 15);
    bg_ = static_cast<std::uint8_t>(bg & 7);
}

void Console::moveTo(int row, int column) {
    cursor_ = {std::clamp(row, 1, rows), std::clamp(column, 1, columns)};
}

void Console::put(std::uint8_t code) {
    // The wrap waits for the next character, so a full row followed by lineEnd moves down one row,
    // not two. On row 25 it returns to column 1 of that same row.
    if (cursor_.column > columns) {
        cursor_ = {std::min(cursor_.row + 1, rows), 1};
    }
    write(cursor_.row, cursor_.column, Cell{code, fg_, bg_});
    ++cursor_.column;
}

void Console::write(int row, int column, const Cell& cell) {
    Cell& at = cells_[static_cast<std::size_t>((row - 1) * columns + column - 1)];
    if (at == cell) {
        return;
    }
    at = cell;
    ChangedColumns& changed = changes_[static_cast<std::size_t>(row - 1)];
    if (!changed.any()) {
        changed = {column, column};
    } else {
        // Changes at columns 10 and 70 give the span 10 to 70, unchanged cells between included.
        changed.first = std::min(changed.first, column);
        changed.last = std::max(changed.last, column);
    }
}

void Console::print(std::string_view text, bool lineEnd) {
    for (char c : text) {
        put(static_cast<std::uint8_t>(c));
    }
    if (lineEnd) {
        cursor_ = {std::min(cursor_.row + 1, rows), 1};
    }
}

void Console::advanceTo(int column) {
    // Capped at 81, because put wraps there and a larger target would never be reached.
    while (cursor_.column < std::min(column, columns + 1)) {
        put(' ');
    }
}

Console::Changes Console::takeChanges() {
    Changes taken = changes_;
    changes_.fill(ChangedColumns{});
    return taken;
}

void Console::markAllChanged() {
    changes_.fill(ChangedColumns{1, columns});
}

}  // namespace sx
