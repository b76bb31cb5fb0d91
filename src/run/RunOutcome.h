#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "questions/QuestionId.h"
#include "run/ExitCodes.h"
#include "settingsfile/StagedBytes.h"

namespace sx {

enum class RunEnding { completed, versionMismatch, tooShort, abandoned, failed, keysExhausted };

// How a run ended, for a caller that tells it in words: the exit code, the file as the run
// named it (the bytes typed), the settings the commit wrote, in the order of the question
// table (in master mode the password is the master password), and a failure's report.
struct RunOutcome {
    RunEnding ending = RunEnding::keysExhausted;
    int exitCode = exitCodes::keysExhausted;
    std::string fileName;
    std::vector<QuestionId> written;
    bool masterMode = false;
    FileStatus failure;
};

// The settings whose changes the commit writes, in the order of the question table.
std::vector<QuestionId> changedSettings(const StagedChanges& changes);

// The outcome in one line, e.g. "Completed: lock time-out and password written to
// SENTINEX.COM (exit code 2)", with `fileName` for the file.
std::string outcomeText(const RunOutcome& outcome, std::string_view fileName);

}  // namespace sx
