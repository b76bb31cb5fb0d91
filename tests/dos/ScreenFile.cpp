/*
 * Decodes a screen file from the DOS side and compares it with the in-memory console. read()
 * accepts a file only at its exact size and unpacks the cells, the cursor, the key state and the
 * memory record. differencesFrom() then puts each console cell into the same 16-bit form as video
 * memory, allowing for a monochrome adapter, and lists what differs. text() gives the characters
 * alone, for failure messages.
 */
#include "ScreenFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/ScreenText.h"

namespace sx::test {
namespace {

constexpr std::size_t cellCount = Console::rows * Console::columns;
constexpr std::size_t infoOffset = cellCount * 2;
// For 80 x 25 cells of two bytes the information starts at 4000 and the file is 4026 bytes long: 8
// bytes of cursor, mode and key state, a 16-byte memory record and a 2-byte tick count.
constexpr std::size_t fileSize = infoOffset + 26;
constexpr std::uint16_t hiddenCursorBit = 0x2000;

int word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Low byte first, as the PC stores words: the bytes 34h 12h give 1234h.
    return bytes[at] | bytes[at + 1] << 8;
}

// What a monochrome adapter is to show for each colour pair the screen uses: the banner
// reversed, the error line and the default values bright, the rest plain. Zero for a pair the
// screen is not known to use, which no cell can match.
std::uint8_t monochromeAttribute(std::uint8_t colours) {
    switch (colours) {
        case 0x4E:  // banner: yellow on red
            return 0x70;
        case 0x0C:  // error line: light red
        case 0x0D:  // default values: light magenta
            return 0x0F;
        case 0x00:  // the error line wiped
        case 0x07:
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0E:
        case 0x0F:
            return 0x07;
        default:
            return 0;
    }
}

std::uint16_t cellWord(const Cell& cell, bool monochrome) {
    // Background in the high four bits, foreground in the low four: yellow (0Eh) on red (4) gives
    // 4Eh. With the character A (41h) the cell becomes 4E41h, or 7041h on a monochrome adapter.
    auto colours = static_cast<std::uint8_t>(cell.bg << 4 | cell.fg);
    std::uint8_t attribute = monochrome ? monochromeAttribute(colours) : colours;
    return static_cast<std::uint16_t>(attribute << 8 | cell.code);
}

}  // namespace

std::optional<ScreenFile> ScreenFile::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    // A longer file is refused as well as a short one. Past this test all the fixed offsets below
    // lie within the data.
    if (bytes.size() != fileSize) {
        return std::nullopt;
    }
    ScreenFile screen;
    for (std::size_t i = 0; i < cellCount; ++i) {
        screen.cells.push_back(static_cast<std::uint16_t>(word(bytes, i * 2)));
    }
    const std::size_t info = infoOffset;
    // The file holds the column byte before the row byte, both counted from 0, so the two are
    // swapped and raised by one.
    screen.cursor = {bytes[info + 1] + 1, bytes[info] + 1};
    screen.cursorVisible = (word(bytes, info + 2) & hiddenCursorBit) == 0;
    screen.videoMode = bytes[info + 4];
    screen.keysUsedUp = (bytes[info + 5] & 1) != 0;
    screen.keysLeft = word(bytes, info + 6);
    const std::size_t record = info + 8;
    // Without the four-letter mark `memory` stays empty, and callers must test it before use. The
    // tick count after the record is read either way.
    if (std::equal(bytes.begin() + record, bytes.begin() + record + 4, "SXMU")) {
        screen.memory =
            MemoryUse{word(bytes, record + 4),  word(bytes, record + 6),  word(bytes, record + 8),
                      word(bytes, record + 10), word(bytes, record + 12), word(bytes, record + 14)};
    }
    screen.elapsedTicks = word(bytes, record + 16);
    return screen;
}

std::string ScreenFile::differencesFrom(const Console& console) const {
    bool monochrome = videoMode == 7;
    std::string found;
    for (int row = 1; row <= Console::rows; ++row) {
        for (int column = 1; column <= Console::columns; ++column) {
            std::uint16_t shown = cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)];
            std::uint16_t expected = cellWord(console.cell(row, column), monochrome);
            // The limit is tested before a line is added, so the list may run slightly over 2000
            // characters. It keeps a wholly different screen from flooding the test output; the
            // cursor's line is still added after it.
            if (shown != expected && found.size() < 2000) {
                found += "row " + std::to_string(row) + " column " + std::to_string(column) +
                         ": DOS " + std::to_string(shown) + ", in memory " +
                         std::to_string(expected) + "\n";
            }
        }
    }
    Position expected = console.cursor();
    // An in-memory cursor past the last column, say 81, is compared as column 80.
    expected.column = std::min(expected.column, Console::columns);
    if (cursor != expected) {
        found += "cursor: DOS row " + std::to_string(cursor.row) + " column " +
                 std::to_string(cursor.column) + ", in memory row " + std::to_string(expected.row) +
                 " column " + std::to_string(expected.column) + "\n";
    }
    return found;
}

std::string ScreenFile::text() const {
    std::string dump = "\n";
    for (int row = 0; row < Console::rows; ++row) {
        std::string line;
        for (int column = 0; column < Console::columns; ++column) {
            // The low byte is the character; the attribute in the high byte is dropped.
            line += static_cast<char>(cells[static_cast<std::size_t>(row * 80 + column)] & 0xFF);
        }
        dump += "|" + toUtf8(line) + "|\n";
    }
    return dump;
}

}  // namespace sx::test
