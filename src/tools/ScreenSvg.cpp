#include "tools/ScreenSvg.h"

#include <string_view>

#include "platform/GlyphTable.h"
#include "platform/PcPalette.h"
#include "platform/Utf8.h"

namespace sx {
namespace {

constexpr int cellWidth = 10;
constexpr int cellHeight = 19;  // the height of a line-drawing glyph, so that lines join
// DejaVu Sans Mono (and Menlo) advance 1233/2048 em: at this size a glyph steps exactly one
// cell, so renderers that ignore textLength or per-character positions keep the columns too.
constexpr std::string_view fontSize = "16.61";
constexpr int baseline = 15;  // from the top of a cell

void appendGlyph(std::string& out, std::uint8_t code) {
    char32_t character = unicodeOf(code);
    switch (character) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        default:
            appendUtf8(out, character);
    }
}

// The columns from `first` on that share the cell's attribute, as `same` tells.
template <typename Same>
int runEnd(const Console& console, int row, int first, Same same) {
    int last = first;
    while (last < Console::columns && same(console.cell(row, first), console.cell(row, last + 1))) {
        ++last;
    }
    return last;
}

std::string cellsAt(int row, int first, int last) {
    return "x=\"" + std::to_string((first - 1) * cellWidth) + "\" y=\"" +
           std::to_string((row - 1) * cellHeight) + "\" width=\"" +
           std::to_string((last - first + 1) * cellWidth) + "\"";
}

void appendBackgrounds(std::string& out, const Console& console, int row) {
    auto sameBackground = [](const Cell& a, const Cell& b) { return a.bg == b.bg; };
    for (int column = 1; column <= Console::columns;) {
        int last = runEnd(console, row, column, sameBackground);
        if (const Cell& cell = console.cell(row, column); cell.bg != 0) {
            out += "<rect " + cellsAt(row, column, last) + " height=\"" +
                   std::to_string(cellHeight) + "\" fill=\"" + std::string(pcPalette[cell.bg]) +
                   "\"/>\n";
        }
        column = last + 1;
    }
}

bool isBlank(const Cell& cell) {
    return cell.code == ' ' || cell.code == 0;
}

// Columns first to last as one text whose characters stand at their cells, whatever the
// font's own width: each character has its cell's x, and the run is stretched to its cells.
void appendText(std::string& out, const Console& console, int row, int first, int last) {
    std::string glyphs;
    std::string columns;
    for (int c = first; c <= last; ++c) {
        appendGlyph(glyphs, console.cell(row, c).code);
        columns += c == first ? "" : " ";
        columns += std::to_string((c - 1) * cellWidth);
    }
    out += "<text x=\"" + columns + "\" y=\"" + std::to_string((row - 1) * cellHeight + baseline) +
           "\" textLength=\"" + std::to_string((last - first + 1) * cellWidth) +
           "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" +
           std::string(pcPalette[console.cell(row, first).fg]) + "\">" + glyphs + "</text>\n";
}

// One text per run of one colour, without the run's blank ends.
void appendTexts(std::string& out, const Console& console, int row) {
    auto sameColour = [](const Cell& a, const Cell& b) { return a.fg == b.fg; };
    for (int column = 1; column <= Console::columns;) {
        int end = runEnd(console, row, column, sameColour);
        int first = column;
        int last = end;
        while (first <= last && isBlank(console.cell(row, first))) {
            ++first;
        }
        while (last >= first && isBlank(console.cell(row, last))) {
            --last;
        }
        if (first <= last) {
            appendText(out, console, row, first, last);
        }
        column = end + 1;
    }
}

}  // namespace

std::string screenSvg(const Console& console) {
    const std::string width = std::to_string(Console::columns * cellWidth);
    const std::string height = std::to_string(Console::rows * cellHeight);
    std::string out =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
        "\" viewBox=\"0 0 " + width + " " + height +
        "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" font-size=\"" +
        std::string(fontSize) +
        "\" xml:space=\"preserve\">\n"
        // Browsers keep blanks only for white-space; others go by xml:space.
        "<style>text{white-space:pre}</style>\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#000000\"/>\n";
    for (int row = 1; row <= Console::rows; ++row) {
        appendBackgrounds(out, console, row);
    }
    for (int row = 1; row <= Console::rows; ++row) {
        appendTexts(out, console, row);
    }
    return out + "</svg>\n";
}

}  // namespace sx
