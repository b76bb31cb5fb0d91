/*
 * Decodes the target's settings with a waiting message on screen and explains on the spot why a
 * file cannot be used. Both reports go through one printer, which clears the help pane first, so a
 * report replaces the waiting message. The caller gets the decoder's result, except where the size
 * needed for a report cannot be had.
 */
#include "run/SettingsReading.h"

#include <string>

#include "screen/ColourScheme.h"
#include "screen/Names.h"
#include "screen/ScreenLayout.h"

namespace sx {
namespace {

// The array bound fixes a report at five lines at most; a longer one needs the bound raised.
void printReport(Console& console, HelpPane& pane, const std::string (&lines)[5]) {
    pane.clearHelpPane();
    use(console, colours::error);
    console.moveTo(layout::mismatchRow, 1);
    for (const auto& line : lines) {
        console.print(line, true);
    }
}

void showMismatchReport(Console& console, HelpPane& pane, const std::string& fileDate) {
    const std::string product(productName);
    printReport(console, pane,
                {"Error:  Version dates don't match!  Version dates detected are:", "",
                 "     " + product + " Patch Utility: <" + std::string(utilityVersionDate) + ">",
                 "          " + product + " COM File: <" + fileDate + ">", ""});
}

void showTooShortReport(Console& console, HelpPane& pane, const std::string& fileName,
                        std::uint64_t size) {
    const std::string product(productName);
    // Keeps the end of a long path, where the file's own name stands: of 100 characters the first
    // 33 are dropped, and "..." plus the last 67 makes 70.
    std::string shownName =
        fileName.size() <= 70 ? fileName : "..." + fileName.substr(fileName.size() - 67);
    printReport(
        console, pane,
        {"Error:  File too short to be a " + product + " program file:", "", "     " + shownName,
         "     It holds " + std::to_string(size) + (size == 1 ? " byte; a " : " bytes; a ") +
             product + " program file holds at least " + std::to_string(offsets::blockEnd) + ".",
         ""});
}

}  // namespace

ReadResult readSettings(Console& console, HelpPane& pane, TargetFile& file,
                        const std::string& fileName, bool masterMode, SettingsBlock& settings,
                        FileStatus& status) {
    pane.clearHelpPane();
    use(console, colours::helpText);
    console.moveTo(layout::readingRow, 7);
    console.print("Reading " + std::string(productName) + " program file, please wait.");
    ReadResult result = decodeSettings(file, masterMode, settings, status);
    if (result == ReadResult::versionMismatch) {
        // Relies on the decoder having stored the file's date in the settings even though the
        // dates differ.
        showMismatchReport(console, pane, settings.versionDate);
    } else if (result == ReadResult::tooShort) {
        std::uint64_t size = 0;
        // The size query reuses the caller's status, so if it fails the result becomes failed and
        // no report is drawn with a size that was never read.
        status = file.size(size);
        if (!status.ok()) {
            return ReadResult::failed;
        }
        showTooShortReport(console, pane, fileName, size);
    }
    return result;
}

}  // namespace sx
