#pragma once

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

// The 80 x 25 colour text screen as a grid of cells with a cursor and a current colour.
// Every backend shows this same grid; tests read it back directly.
class Console {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    Console() { clear(); }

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

    const Cell& cell(int row, int column) const;
    // Counts every change of cells or cursor, so a renderer can tell when to redraw.
    std::uint64_t revision() const { return revision_; }

private:
    void put(std::uint8_t code);

    std::array<Cell, rows * columns> cells_{};
    Position cursor_{};
    std::uint8_t fg_ = 7;
    std::uint8_t bg_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace sx
