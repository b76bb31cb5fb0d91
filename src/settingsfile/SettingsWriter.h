#pragma once

#include "platform/FileSystem.h"
#include "settingsfile/SettingsBlock.h"
#include "settingsfile/StagedBytes.h"

namespace sx {

// Puts the staged changes into the open file in one commit (see commitInPlace). Nothing is
// written when the file is no longer the one opened or its settings block no longer holds the
// bytes read at the start, `asRead` (another program changed it). Touches no screen; returns
// what became of the commit.
FileStatus commitChanges(TargetFile& file, const BlockBytes& asRead, const StagedChanges& changes);

// Closes the file after commitChanges succeeded. When it wrote changes, a failure says that they
// were written and flushed (on a network file system they may still not have reached the
// server), naming the file as `name`.
FileStatus closeAfterCommit(TargetFile& file, const StagedChanges& changes,
                            const std::string& name);

}  // namespace sx
