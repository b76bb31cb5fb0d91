#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace sx::fuzz {

// Runs one whole session described by `data` in `dir` and checks what it did: the screen
// while it waited for keys, the file afterwards, and that a second run ends the same way.
// Layout of `data`: byte 0 selects the modes (bit 0 "-all", bit 1 the hidden master switch,
// bit 2 keeps the fuzzed version date instead of a valid one); bytes 1-80 are the initial
// bytes 10-89 of the settings block; the rest are keys (0xE0 and a byte: extended key with
// that scan code; 0xE1: interrupt; any other byte: that character).
// Returns an empty text when every check holds, else what went wrong.
std::string checkSession(std::span<const std::uint8_t> data, const std::filesystem::path& dir);

}  // namespace sx::fuzz
