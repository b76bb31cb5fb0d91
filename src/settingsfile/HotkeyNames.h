#pragma once

#include <string_view>

namespace sx {

// The combo-key letters of a shift-state mask (right Shift 1, left Shift 2, Ctrl 4, Alt 8),
// always in the order A, C, L, R; empty for 0 and above 15.
std::string_view hotkeyName(int mask);
// The mask whose name equals the text, or 0 when none does.
int hotkeyMaskFor(std::string_view letters);

}  // namespace sx
