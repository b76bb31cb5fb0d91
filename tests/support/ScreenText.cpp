/*
 * Reads the console as text in two forms. rowText and cellsText keep one raw CP437 byte per cell,
 * so tests can compare and cut by column, while toUtf8 and screenDump turn those bytes into
 * readable glyphs for failure messages. foregroundRow gives the colours of a row in the same
 * one-character-per-cell layout.
 */
#include "support/ScreenText.h"

#include <array>

namespace sx::test {
namespace {
// Enough of CP437 for readable dumps; other codes show as '?'.
std::string glyph(unsigned char c) {
    // Codes 0x20 to 0x7E are the same in ASCII and CP437. A '?' in a dump may be a real question
    // mark or a code without an entry below.
    if (c >= 0x20 && c < 0x7F) {
        return std::string(1, static_cast<char>(c));
    }
    switch (c) {
        case 0x10:
            return "►";
        case 0x11:
            return "◄";
        case 0x18:
            return "↑";
        case 0x19:
            return "↓";
        case 0xB0:
            return "░";
        case 0xB1:
            return "▒";
        case 0xB3:
            return "│";
        case 0xB8:
            return "╕";
        case 0xBE:
            return "╛";
        case 0xC4:
            return "─";
        case 0xCD:
            return "═";
        case 0xD4:
            return "╘";
        case 0xF9:
            return "∙";
        case 0xFA:
            return "·";
        case 0xFB:
            return "√";
        case 0xFD:
            return "²";
        case 0xFE:
            return "■";
        default:
            return "?";
    }
}
}  // namespace

std::string rowText(const Console& console, int row) {
    return cellsText(console, row, 1, Console::columns);
}

std::string cellsText(const Console& console, int row, int from, int to) {
    std::string text;
    // Columns count from 1 and both ends are included, so from 3 to 5 gives three characters.
    for (int column = from; column <= to; ++column) {
        text += static_cast<char>(console.cell(row, column).code);
    }
    return text;
}

std::string toUtf8(const std::string& cp437) {
    std::string text;
    for (char c : cp437) {
        text += glyph(static_cast<unsigned char>(c));
    }
    return text;
}

std::string screenDump(const Console& console) {
    // The leading line break puts the first row below the message text, so that all rows line up.
    std::string dump = "\n";
    for (int row = 1; row <= Console::rows; ++row) {
        dump += "|" + toUtf8(rowText(console, row)) + "|\n";
    }
    return dump;
}

std::string foregroundRow(const Console& console, int row) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (int column = 1; column <= Console::columns; ++column) {
        // The mask keeps the index within the 16 digits; colour 14 shows as 'e'.
        text += hex[console.cell(row, column).fg & 15];
    }
    return text;
}

}  // namespace sx::test
