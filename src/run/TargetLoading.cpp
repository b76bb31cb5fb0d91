/*
 * Runs the decoder between the reading line and a possible report, and passes its result on so
 * that the caller can choose the run's ending.
 */
#include "run/TargetLoading.h"

#include "screen/ReadingReports.h"

namespace sx {

ReadResult loadTargetSettings(Console& console, HelpPane& pane, TargetFile& file,
                              const std::string& fileName, bool masterMode, SettingsBlock& settings,
                              FileStatus& status) {
    showReadingLine(console, pane);
    ReadResult result = decodeSettings(file, masterMode, settings, status);
    if (result == ReadResult::versionMismatch) {
        showMismatchReport(console, pane, settings.versionDate);
    } else if (result == ReadResult::tooShort) {
        std::uint64_t size = 0;
        // A failure here outranks the short file: status then holds the failed size query for the
        // caller's report.
        status = file.size(size);
        if (!status.ok()) {
            return ReadResult::failed;
        }
        showTooShortReport(console, pane, fileName, size);
    }
    return result;
}

}  // namespace sx
