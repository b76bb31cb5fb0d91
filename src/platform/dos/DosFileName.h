#pragma once

#include <string_view>

namespace sx::dos {

// True when each part of the path fits DOS's 8.3 names. DOS cuts longer parts short without
// a word, so such a name would open a different file ("sentinex-old.com" is SENTINEX.COM).
bool fitsShortNames(std::string_view path);

}  // namespace sx::dos
