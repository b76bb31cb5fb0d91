#pragma once

#include <string>

#include "platform/FileSystem.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

enum class ReadResult { ok, versionMismatch, tooShort, failed };

// Decodes the settings block of an open file without touching the screen. In masterMode only
// the version date and the master password are read. The version date is always read first;
// on a mismatch nothing more is. Every byte read is kept in `asRead`. On `failed` a file
// operation failed and `status` tells how; nothing is read after the failure.
ReadResult decodeSettings(TargetFile& file, bool masterMode, SettingsBlock& settings,
                          FileStatus& status);

}  // namespace sx
