#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "KeyScript.h"

namespace sx::test {

using Bytes = std::vector<std::uint8_t>;

// The key scripts that the DOS program's runs and the web page's runs share.
namespace scripts {
// The file's default, a new lock time-out and a new password.
KeyScript normalRun();
// Every question of "-all", with refused answers on the way (allRunAnswers).
KeyScript allRun();
// Down twice and Up, then Down past the page's end (a limit beep each), a snapshot after each
// part, then "!".
KeyScript helpScrolling();
}  // namespace scripts

// A fresh sample file's bytes, with another version date where `mismatchedDate`.
Bytes startBytes(bool mismatchedDate);
void writeBytes(const std::filesystem::path& path, const Bytes& bytes);
Bytes readBytes(const std::filesystem::path& path);
// A new folder of its own under the temporary folder, its name beginning with `prefix`.
std::filesystem::path makeTempDir(const char* prefix);

}  // namespace sx::test
