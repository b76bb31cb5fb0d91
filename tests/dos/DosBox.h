#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sx::test {

// A folder DOSBox shows as a drive; a CD-ROM drive refuses every change to its files.
struct DosBoxDrive {
    char letter = 'D';
    std::filesystem::path folder;
    bool cdrom = false;
};

// Runs one headless DOSBox session (SDL's dummy video and audio drivers: no window, no sound
// device) of the given machine type ("svga_s3", "hercules", ...) with `root` as drive C: and
// the current drive, the other drives, then the lines (as a batch file on drive C:, called
// from the start-up batch) and `exit`. False,
// with DOSBox's output in `log`, when DOSBox failed or took longer than the time limit.
bool runDosBox(const std::filesystem::path& root, const std::string& machine,
               const std::vector<DosBoxDrive>& drives, const std::vector<std::string>& lines,
               std::string& log);

}  // namespace sx::test
