#pragma once

#include "platform/FileSystem.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// Puts every changed setting into the open file in one commit (see commitInPlace); the staged
// bytes are wiped afterwards, however the commit ends. Nothing is written when the file is no
// longer the one opened or its settings block no longer holds the bytes read at the start (another
// program changed it). Touches no screen; returns what became of the commit.
FileStatus commitChangedSettings(TargetFile& file, const SettingsBlock& settings);

// Closes the file after commitChangedSettings succeeded. When it wrote settings, a failure says
// that they were written and flushed (on a network file system they may still not have reached
// the server), naming the file as `name`.
FileStatus closeAfterCommit(TargetFile& file, const SettingsBlock& settings,
                            const std::string& name);

}  // namespace sx
