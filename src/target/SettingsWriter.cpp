/*
 * Overwrites the prompt row from column 1 with a full row of blanks in the prompt colour.
 */
#include "target/SettingsWriter.h"

#include "run/ColourScheme.h"
#include "run/RunContext.h"
#include "run/ScreenLayout.h"

namespace sx {

void writeChangedSettings(RunContext& run) {
    run.console.moveTo(layout::promptRow, 1);
    use(run.console, colours::prompt);
    run.console.print(std::string(Console::columns, ' '));
}

}  // namespace sx
