#pragma once

#include <span>
#include <string>
#include <string_view>

#include "screen/Names.h"

namespace sx {

// A help page: lines of CP437 text, each at most 72 columns once the names are in, where
// CP437 254 stands for the product name and CP437 253 for the utility name.
using HelpPage = std::span<const std::string_view>;

inline constexpr char productMark = '\xFE';
inline constexpr char utilityMark = '\xFD';

// A stored text with the names in place of their marks; the product name goes in first, so a
// utility mark inside it is replaced too.
std::string withNames(std::string_view text, std::string_view product = productName,
                      std::string_view utility = utilityName);

}  // namespace sx
