#pragma once

namespace sx {

struct RunContext;

// Derives the warning time where that applies, blanks the prompt row and writes every
// changed setting into the open target file.
void writeChangedSettings(RunContext& run);

}  // namespace sx
