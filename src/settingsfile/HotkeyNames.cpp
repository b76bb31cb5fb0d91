/*
 * Maps shift-state masks to letters and back through one table whose index is the mask: 10 is Alt
 * 8 plus left Shift 2, "AL".
 */
#include "settingsfile/HotkeyNames.h"

#include <array>

namespace sx {
namespace {
constexpr std::array<std::string_view, 16> names = {
    "", "R", "L", "LR", "C", "CR", "CL", "CLR", "A", "AR", "AL", "ALR", "AC", "ACR", "ACL", "ACLR",
};
}  // namespace

std::string_view hotkeyName(int mask) {
    return mask >= 1 && mask <= 15 ? names[static_cast<std::size_t>(mask)] : std::string_view{};
}

// Only an exact match counts, so "LA" gives 0.
int hotkeyMaskFor(std::string_view letters) {
    for (int mask = 1; mask <= 15; ++mask) {
        if (names[static_cast<std::size_t>(mask)] == letters) {
            return mask;
        }
    }
    return 0;
}

}  // namespace sx
