#pragma once

#include <string>

#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "screen/HelpPane.h"
#include "settingsfile/SettingsReader.h"

namespace sx {

// Reads the open target's settings for a run: shows the reading line, decodes the block and,
// on a mismatch or a short file, shows its report. On `failed`, `status` tells which file
// operation failed.
ReadResult loadTargetSettings(Console& console, HelpPane& pane, TargetFile& file,
                              const std::string& fileName, bool masterMode, SettingsBlock& settings,
                              FileStatus& status);

}  // namespace sx
