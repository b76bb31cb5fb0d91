/*
 * Converts between settings values and their stored bytes: words low byte first, password
 * characters complemented, and the pop-up's corner turned into screen-buffer offsets.
 */
#include "settingsfile/FieldEncoding.h"

namespace sx {
namespace {

constexpr unsigned screenRowBytes = 160;
constexpr unsigned shadowRowStep = 164;  // one row down and two cells to the right

}  // namespace

std::array<std::uint8_t, 2> wordBytes(unsigned value) {
    return {static_cast<std::uint8_t>(value & 0xFF),
            static_cast<std::uint8_t>((value >> 8) & 0xFF)};
}

std::uint16_t wordOf(std::uint8_t low, std::uint8_t high) {
    return static_cast<std::uint16_t>(low | (high << 8));
}

std::uint8_t passwordByte(char character) {
    return static_cast<std::uint8_t>(255U - static_cast<unsigned char>(character));
}

char passwordCharacter(std::uint8_t byte) {
    return static_cast<char>(255 - byte);
}

std::array<std::uint16_t, 5> popupRowOffsets(Corner corner) {
    // Rows and columns count from 1 and a cell takes two bytes: row 5, column 11 gives 4 * 160 +
    // 10 * 2 = 660, then 820, 980 and 1140, and 1140 + 164 = 1304 for the shadow row.
    unsigned first = static_cast<unsigned>(corner.row - 1) * screenRowBytes +
                     static_cast<unsigned>(corner.column - 1) * 2;
    std::array<std::uint16_t, 5> rows{};
    for (unsigned i = 0; i < 4; ++i) {
        rows[i] = static_cast<std::uint16_t>(first + i * screenRowBytes);
    }
    rows[4] = static_cast<std::uint16_t>(first + 3 * screenRowBytes + shadowRowStep);
    return rows;
}

}  // namespace sx
