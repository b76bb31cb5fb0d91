#pragma once

#include <string_view>

namespace sx {

// SXSetup's own version date; a file holding another one is not configured.
inline constexpr std::string_view utilityVersionDate = "11apr91";

// Offsets of the settings block in the target file (0-based).
namespace offsets {
inline constexpr unsigned blockStart = 10;
inline constexpr unsigned unlockPassword = 10;
inline constexpr unsigned unlockPasswordLength = 25;
inline constexpr unsigned alertBeepTicks = 27;
inline constexpr unsigned warnBeepTicks = 28;
inline constexpr unsigned popupEnabled = 29;
inline constexpr unsigned idleTicks = 30;
inline constexpr unsigned lockTimeoutTicks = 32;
inline constexpr unsigned warnTimeTicks = 34;
inline constexpr unsigned popupRowOffsets = 36;
inline constexpr unsigned multiplexId = 46;
inline constexpr unsigned clockVector = 47;
inline constexpr unsigned hotkeyMask = 48;
inline constexpr unsigned masterPassword = 50;
inline constexpr unsigned masterPasswordLength = 65;
inline constexpr unsigned blankTimeTicks = 66;
inline constexpr unsigned lockTimeoutSecs = 68;
inline constexpr unsigned warnTimeSecs = 72;
inline constexpr unsigned idleSecs = 76;
inline constexpr unsigned blankTimeSecs = 77;
inline constexpr unsigned versionDate = 81;
inline constexpr unsigned popupRow = 88;
inline constexpr unsigned popupCol = 89;
inline constexpr unsigned blockEnd = 90;  // a file must be at least this long
inline constexpr unsigned passwordCapacity = 15;
// The bytes of the block that no field takes; a new one-byte field can take one of them.
inline constexpr unsigned spareBytes[] = {26, 49};
}  // namespace offsets

}  // namespace sx
