/*
 * Compares part of the console with rows drawn as text. The expected lines are first parsed into
 * rows, each holding its glyphs and optional colour and cursor marks; then every row is rendered
 * from the console in the same notation and compared. The rendered rows are collected along the
 * way, so a mismatch can show the whole stretch and not just the first difference.
 */
#include "support/ScreenRows.h"

#include <vector>

#include "platform/GlyphTable.h"
#include "platform/Utf8.h"

namespace sx::test {
namespace {

struct ColourLetter {
    std::uint8_t fg;
    std::uint8_t bg;
    char letter;
};

constexpr ColourLetter colourLetters[] = {
    {9, 0, 't'},  {10, 0, 's'}, {14, 4, 'B'}, {14, 0, 'p'}, {13, 0, 'd'},
    {15, 0, 'i'}, {11, 0, 'h'}, {12, 0, 'e'}, {0, 0, 'k'},  {7, 0, '.'},
};

// Both colours must match a listed pair, so a known foreground on an unexpected background shows
// as '?'.
char letterOf(const Cell& cell) {
    for (const ColourLetter& c : colourLetters) {
        if (c.fg == cell.fg && c.bg == cell.bg) {
            return c.letter;
        }
    }
    return '?';
}

// The expected rows sorted into glyph rows with their optional colour and cursor rows.
struct ExpectedRow {
    // These views point into the caller's lines, which must outlive the parsed rows.
    std::string_view glyphs;
    std::string_view colours;
    int cursorColumn = 0;  // 0: no cursor row
};

// Sorts the lines into rows; false when a line is none of the three kinds, or stands first.
bool parse(std::span<const std::string_view> lines, std::vector<ExpectedRow>& rows) {
    for (std::string_view line : lines) {
        // The opening '|' takes index 0, so the index of '^' in its line is already the 1-based
        // screen column: three blanks and '^' mean column 3.
        std::size_t mark = line.find_first_not_of(' ');
        if (!line.empty() && line.front() == '|') {
            rows.push_back({line, {}, 0});
        } else if (!rows.empty() && !line.empty() && line.front() == ':') {
            rows.back().colours = line;
        } else if (!rows.empty() && mark != std::string_view::npos && line[mark] == '^') {
            rows.back().cursorColumn = static_cast<int>(mark);
        } else {
            return false;
        }
    }
    return !rows.empty();
}

std::string cursorLine(int column) {
    return std::string(static_cast<std::size_t>(column), ' ') + "^";
}

}  // namespace

// Cells outside ASCII take several bytes in UTF-8, so the result can be longer than 82 bytes and
// its indexes are not columns.
std::string glyphRow(const Console& console, int row) {
    std::string text = "|";
    for (int column = 1; column <= Console::columns; ++column) {
        appendUtf8(text, unicodeOf(console.cell(row, column).code));
    }
    return text + "|";
}

std::string colourRow(const Console& console, int row) {
    std::string text = ":";
    for (int column = 1; column <= Console::columns; ++column) {
        text += letterOf(console.cell(row, column));
    }
    return text + ":";
}

::testing::AssertionResult showsRows(const Console& console, int firstRow,
                                     std::initializer_list<std::string_view> expected) {
    // The explicit span picks the other overload; without it this call would choose itself again.
    return showsRows(console, firstRow, std::span<const std::string_view>(expected));
}

::testing::AssertionResult showsRows(const Console& console, int firstRow,
                                     std::span<const std::string_view> expected) {
    std::vector<ExpectedRow> rows;
    if (!parse(expected, rows)) {
        return ::testing::AssertionFailure() << "the expected rows are not written as rows";
    }
    // This has to be known before the comparison starts, because one mark makes the cursor count
    // on every row: a cursor standing on an unmarked row is then a mismatch, even above the marked
    // one.
    bool cursorExpected = false;
    for (const ExpectedRow& row : rows) {
        cursorExpected = cursorExpected || row.cursorColumn != 0;
    }
    bool same = true;
    std::string actual;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int row = firstRow + static_cast<int>(i);
        std::string glyphs = glyphRow(console, row);
        // A difference only clears the flag and the loop goes on, so that the message holds all
        // the rows.
        same = same && glyphs == rows[i].glyphs;
        actual += "    \"" + glyphs + "\",\n";
        if (!rows[i].colours.empty()) {
            std::string colours = colourRow(console, row);
            same = same && colours == rows[i].colours;
            actual += "    \"" + colours + "\",\n";
        }
        // The cursor is compared only where the expected rows mark it.
        Position cursor = console.cursor();
        // Zero stands for a cursor on some other row, which matches the cursorColumn of a row
        // without a mark.
        int column = cursor.row == row ? cursor.column : 0;
        same = same && (!cursorExpected || column == rows[i].cursorColumn);
        if (column != 0) {
            actual += "    \"" + cursorLine(column) + "\",\n";
        }
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the screen from row " << firstRow << " shows instead:\n"
           << actual;
}

}  // namespace sx::test
