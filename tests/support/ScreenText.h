#pragma once

#include <string>

#include "platform/Console.h"

namespace sx::test {

// Row `row` as 80 characters, CP437 bytes as on the screen.
std::string rowText(const Console& console, int row);
// Columns from..to (inclusive) of a row.
std::string cellsText(const Console& console, int row, int from, int to);
// Whole screen, one row per line, each between '|' marks, glyphs shown as UTF-8.
std::string screenDump(const Console& console);
// Turns CP437 text into UTF-8, for readable failure messages.
std::string toUtf8(const std::string& cp437);
// One letter per cell giving its foreground colour in hex (0-f), for colour rows.
std::string foregroundRow(const Console& console, int row);

}  // namespace sx::test
