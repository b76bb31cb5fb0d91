#pragma once

#include <string>
#include <vector>

namespace sx::test {

// A manual page as the build makes it (its shared parts in place), read from SX_MAN_DIR.
std::vector<std::string> manualPageLines(const std::string& page);

// Roff's escaped hyphen as the reader sees it.
std::string unescapedRoff(std::string text);

// The words that stand in bold at the head of each .TP item from the line `from` on, up to the
// next section heading.
std::vector<std::string> itemHeads(const std::vector<std::string>& lines, const std::string& from);

}  // namespace sx::test
