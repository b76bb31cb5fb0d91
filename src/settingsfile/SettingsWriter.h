#pragma once

#include "platform/FileSystem.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// Puts every changed setting into the open file in one commit (see commitInPlace); the staged
// bytes are wiped afterwards, however the commit ends. Nothing is written when the file is no
// longer the one opened or its settings block no longer holds the bytes read at the start (another
// program changed it). Touches no screen; returns what became of the commit.
FileStatus commitChangedSettings(TargetFile& file, const SettingsBlock& settings);

}  // namespace sx
