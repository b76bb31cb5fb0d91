#pragma once

#include <string>

#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "target/SettingsBlock.h"

namespace sx {

class HelpPane;

enum class ReadResult { ok, versionMismatch, tooShort };

// Decodes the settings block of an open file without touching the screen. In masterMode only
// the version date and the master password are read. The version date is always read first;
// on a mismatch nothing more is.
ReadResult decodeSettings(TargetFile& file, bool masterMode, SettingsBlock& settings);

// Shows the reading message, decodes the block and, on a mismatch or a short file, shows the
// report in the error colour.
ReadResult readSettings(Console& console, HelpPane& pane, TargetFile& file,
                        const std::string& fileName, bool masterMode, SettingsBlock& settings);

}  // namespace sx
