#pragma once

#include <string>

#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "screen/HelpPane.h"
#include "settingsfile/SettingsReader.h"

namespace sx {

// Shows the reading message, decodes the block and, on a mismatch or a short file, shows the
// report in the error colour. On `failed`, `status` tells which file operation failed.
ReadResult readSettings(Console& console, HelpPane& pane, TargetFile& file,
                        const std::string& fileName, bool masterMode, SettingsBlock& settings,
                        FileStatus& status);

}  // namespace sx
