#pragma once

#include <array>
#include <cstdint>

#include "settingsfile/Corner.h"

namespace sx {

// The encodings that the fields of the block share (see FieldTable.h for which field has which),
// for the reader, the stager and the consistency checks alike.

// The clock interrupts that can be hooked.
namespace clockVectors {
inline constexpr std::uint8_t soft = 28;
inline constexpr std::uint8_t hard = 8;
}  // namespace clockVectors

// Numbers above one byte are little-endian words.
std::array<std::uint8_t, 2> wordBytes(unsigned value);
std::uint16_t wordOf(std::uint8_t low, std::uint8_t high);

// Password characters are stored complemented; the bytes behind the password are blanks.
inline constexpr std::uint8_t unusedPasswordByte = ' ';
std::uint8_t passwordByte(char character);
char passwordCharacter(std::uint8_t byte);

// The screen-buffer offsets of the pop-up window's four rows and of its shadow row.
std::array<std::uint16_t, 5> popupRowOffsets(Corner corner);

}  // namespace sx
