#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace sx {

// One character cell of the text screen: a CP437 code and its colours.
struct Cell {
    std::uint8_t code = ' ';
    std::uint8_t fg = 7;  // 0-15
    std::uint8_t bg = 0;  // 0-7
    bool operator==(const Cell&) const = default;
};

// 1-based screen position; column 81 means "just past the right edge".
struct Position {
    int row = 1;
    int column = 1;
    bool operator==(const Position&) const = default;
};

// The columns of one row whose cells changed, first to last; none when last < first.
struct ChangedColumns {
    int first = 1;
    int last = 0;
    bool any() const { return first <= last; }
};

// The 80 x 25 colour text screen as a grid of cells with a cursor and a current colour.
// Every backend shows this same grid; tests read it back directly. It records which cells
// changed since a backend last took the changes, so that a frame visits only those.
class Console {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;
    // Per row (index 0 is row 1), the columns changed since the changes were last taken.
    using Changes = std::array<ChangedColumns, rows>;

    // Every cell blank and counted as changed: nothing has been shown yet.
    Console();

    // Blanks every cell (colour 7 on 0) and puts the cursor at row 1, column 1.
    void clear();
    void setColour(int fg, int bg);
    void moveTo(int row, int column);
    Position cursor() const { return cursor_; }
    // Prints CP437 text at the cursor, one column per character, wrapping at the right edge;
    // lineEnd moves the cursor to column 1 of the next row. The screen never scrolls.
    void print(std::string_view text, bool lineEnd = false);
    // Prints blanks up to (not including) the given column; nothing when already there or past it.
    void advanceTo(int column);

    // The cell at a position; positions off the grid are taken as the nearest cell on it.
    const Cell& cell(int row, int column) const {
        row = std::clamp(row, 1, rows);
        column = std::clamp(column, 1, columns);
        return cells_[static_cast<std::size_t>((row - 1) * columns + column - 1)];
    }

    // The cells that now differ from what they were when the changes were last taken (a cell
    // written with what it held already does not count), and a fresh start of the record.
    Changes takeChanges();
    // Every cell counts as changed, as for a screen that has to be drawn again from scratch.
    void markAllChanged();

private:
    void put(std::uint8_t code);
    void write(int row, int column, const Cell& cell);

    std::array<Cell, rows * columns> cells_{};
    Changes changes_{};
    Position cursor_{};
    std::uint8_t fg_ = 7;
    std::uint8_t bg_ = 0;
};

}  // namespace sx
