/*
 * Shows the progress line while the program file is read and the two reports that refuse a file.
 * Each takes over the help pane's area, and both reports go through printReport, which fixes their
 * place, colour and five-line shape.
 */
#include "screen/ReadingReports.h"

#include <string>

#include "screen/ColourScheme.h"
#include "screen/Names.h"
#include "screen/ScreenLayout.h"
#include "screen/ShortenedText.h"
#include "settingsfile/BlockLayout.h"

namespace sx {
namespace {

// The report's name line starts in column 6 and stays on its row.
constexpr std::size_t reportNameWidth = 70;

void printReport(Console& console, HelpPane& pane, const std::string (&lines)[5]) {
    // Blanking has to come first: it covers the report's rows and changes the colour.
    pane.clearHelpPane();
    use(console, colours::error);
    console.moveTo(layout::mismatchRow, 1);
    for (const auto& line : lines) {
        // Only the first line is positioned; the second argument moves print on to the next row.
        console.print(line, true);
    }
}

}  // namespace

void showReadingLine(Console& console, HelpPane& pane) {
    pane.clearHelpPane();
    use(console, colours::helpText);
    console.moveTo(layout::readingRow, layout::readingColumn);
    console.print("Reading " + std::string(productName) + " program file, please wait.");
}

void showMismatchReport(Console& console, HelpPane& pane, const std::string& fileDate) {
    const std::string product(productName);
    // The different indents line up the two dates for comparison.
    printReport(console, pane,
                {"Error:  Version dates don't match!  Version dates detected are:", "",
                 "     " + product + " Patch Utility: <" + std::string(utilityVersionDate) + ">",
                 "          " + product + " COM File: <" + fileDate + ">", ""});
}

void showTooShortReport(Console& console, HelpPane& pane, const std::string& fileName,
                        std::uint64_t size) {
    const std::string product(productName);
    // A size of 1 reads "1 byte", 89 reads "89 bytes"; the minimum named is 90.
    printReport(
        console, pane,
        {"Error:  File too short to be a " + product + " program file:", "",
         "     " + keepingEnd(fileName, reportNameWidth),
         "     It holds " + std::to_string(size) + (size == 1 ? " byte; a " : " bytes; a ") +
             product + " program file holds at least " + std::to_string(offsets::blockEnd) + ".",
         ""});
}

}  // namespace sx
