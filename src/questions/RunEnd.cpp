/*
 * Unwinds an abandoned run by exception, in a fixed order: message on the error row, target
 * closed, then RunEnd thrown with exit code 1.
 */
#include "questions/RunEnd.h"

#include <string>

#include "questions/RunContext.h"
#include "screen/ColourScheme.h"
#include "screen/Names.h"
#include "screen/ScreenLayout.h"

namespace sx {

void abandonRun(RunContext& run) {
    run.pane.clearHelpPane();
    use(run.console, colours::error);
    run.console.moveTo(layout::errorRow, 1);
    run.console.print(std::string(utilityName) + " aborted!  " + std::string(productName) +
                      " program file unchanged.");
    run.closeTarget();
    throw RunEnd{exitCodes::abandoned};
}

}  // namespace sx
