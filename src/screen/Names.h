/*
 * Holds the program names that the screen texts insert.
 */
#pragma once

#include <string_view>

namespace sx {

inline constexpr std::string_view productName = "Sentinex";
inline constexpr std::string_view utilityName = "SXSetup";

}  // namespace sx
