#pragma once

#include <string>

#include "platform/Console.h"
#include "screen/HelpPane.h"

namespace sx {

// Blanks the prompt row while the changes are written.
void clearPromptRow(Console& console);

// What a completed run leaves in place of the help pane, and the end line below it.
void showClosingText(Console& console, HelpPane& pane);

// The line of a run abandoned with "!", in place of the help pane.
void showAbandonLine(Console& console, HelpPane& pane);

// The report of a failed file operation: the cause and its place on the report row (a long
// place keeps its end, which says what became of the file; with `wholeWords`, a place that
// does not name the file, it loses whole words only), the key prompt below.
void showFatalReport(Console& console, const std::string& cause, const std::string& place,
                     bool wholeWords);
// The fatal report as a screen reader is told it: the cause, the whole place, the key prompt.
std::string fatalReportText(const std::string& cause, const std::string& place);

}  // namespace sx
