#include "platform/Console.h"

#include <algorithm>

namespace sx {

void Console::clear() {
    cells_.fill(Cell{});
    cursor_ = {};
    ++revision_;
}

void Console::setColour(int fg, int bg) {
    fg_ = static_cast<std::uint8_t>(fg & 15);
    bg_ = static_cast<std::uint8_t>(bg & 7);
}

void Console::moveTo(int row, int column) {
    cursor_ = {std::clamp(row, 1, rows), std::clamp(column, 1, columns)};
    ++revision_;
}

void Console::put(std::uint8_t code) {
    if (cursor_.column > columns) {
        cursor_ = {std::min(cursor_.row + 1, rows), 1};
    }
    auto index = static_cast<std::size_t>((cursor_.row - 1) * columns + cursor_.column - 1);
    cells_[index] = Cell{code, fg_, bg_};
    ++cursor_.column;
}

void Console::print(std::string_view text, bool lineEnd) {
    for (char c : text) {
        put(static_cast<std::uint8_t>(c));
    }
    if (lineEnd) {
        cursor_ = {std::min(cursor_.row + 1, rows), 1};
    }
    ++revision_;
}

void Console::advanceTo(int column) {
    while (cursor_.column < std::min(column, columns + 1)) {
        put(' ');
    }
    ++revision_;
}

const Cell& Console::cell(int row, int column) const {
    row = std::clamp(row, 1, rows);
    column = std::clamp(column, 1, columns);
    return cells_[static_cast<std::size_t>((row - 1) * columns + column - 1)];
}

}  // namespace sx
