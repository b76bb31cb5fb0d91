#pragma once

#include <string_view>

namespace sx::dos {

// Why DOS would not open the path as typed, as the report's words; empty when it would. A part
// longer than DOS's 8.3 names is cut short by DOS without a word, so such a name would open a
// different file ("sentinex-old.com" is SENTINEX.COM); a DOS name holds no blank.
std::string_view nameFault(std::string_view path);

// The folder part of a path, which must exist for the file to be found; empty when the path
// names none but the current folder or a drive's root ("X.COM", "C:X.COM", "\X.COM").
std::string_view folderOf(std::string_view path);

}  // namespace sx::dos
