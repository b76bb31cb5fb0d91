#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/Console.h"

namespace sx::test {

// Compares screen rows with the rows a test expects, written as they look, from `firstRow` on:
//   a row of glyphs    |  Copy of Sentinex to patch?  (Sentinex.com)                         |
//   its colours        :ppppppppppppppppppppppppppppppddddddddddddp..........................:
//   the cursor         ^ under the cursor's cell (the marks count as column 0)
// A glyph row is 80 UTF-8 characters between '|' marks, so trailing blanks show; a colour row
// and a cursor row are optional and belong to the glyph row above them; the cursor is compared
// only when some row marks it. The colour letters
// name the screen's colour roles:
//   t title rule       s title text, separator, help frame       B banner
//   p prompt, summary label             d default value          i input, help arrow, closing
//   h help text, summary value          e error                  k error wipe (black on black)
//   . an untouched cell (light grey on black)                    ? any other pair
// On a mismatch the message shows the actual rows in the same form, ready to paste back.
::testing::AssertionResult showsRows(const Console& console, int firstRow,
                                     std::initializer_list<std::string_view> expected);
// The same for rows kept in a table of cases.
::testing::AssertionResult showsRows(const Console& console, int firstRow,
                                     std::span<const std::string_view> expected);

// A row of the screen as showsRows writes it: glyphs, or colour letters.
std::string glyphRow(const Console& console, int row);
std::string colourRow(const Console& console, int row);

}  // namespace sx::test
