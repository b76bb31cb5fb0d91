/*
 * Runs a list of DOS command lines as one DOSBox session and reports how it ended. runDosBox
 * writes the lines to a batch file in the folder that becomes drive C:, then a configuration whose
 * autoexec section mounts the drives and calls that batch. Both files must be complete before the
 * shell command starts the emulator, which reads them. The emulator's output goes to a file, read
 * back into the log once the command returns.
 */
#include "DosBox.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace sx::test {
namespace {

constexpr int timeLimitSeconds = 120;

void writeConfiguration(const std::filesystem::path& file, const std::filesystem::path& root,
                        const std::string& machine, const std::vector<DosBoxDrive>& drives,
                        const std::filesystem::path& batch) {
    std::ofstream out(file);
    out << "[sdl]\nfullscreen=false\noutput=surface\nautolock=false\n"
        << "[dosbox]\nmachine=" << machine << "\nmemsize=4\n"
        << "[cpu]\ncore=normal\ncputype=386_slow\ncycles=max\n"
           "[mixer]\nnosound=true\n"
           "[speaker]\npcspeaker=true\n"
           "[autoexec]\n@echo off\n"
        << "mount c \"" << root.string() << "\" >NUL\n";
    for (const DosBoxDrive& drive : drives) {
        out << "mount " << drive.letter << " \"" << drive.folder.string() << "\""
            << (drive.cdrom ? " -t cdrom" : "") << " >NUL\n";
    }
    // `call` brings control back here when the batch ends; without it `exit` would not run and the
    // session would sit at the prompt until the time limit.
    out << "c:\ncall C:\\" << batch.filename().string() << "\nexit\n";
}

// The lines as a batch file on drive C:, since DOSBox's start-up batch holds only a few KB.
void writeBatch(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary);
    out << "@echo off\r\n";
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
}

}  // namespace

bool runDosBox(const std::filesystem::path& root, const std::string& machine,
               const std::vector<DosBoxDrive>& drives, const std::vector<std::string>& lines,
               std::string& log) {
    std::filesystem::path configuration = root / ("dosbox-" + machine + ".conf");
    std::filesystem::path output = root / ("dosbox-" + machine + ".log");
    // Any machine but hercules gets RUNCOL.BAT, so a second such session in the same root
    // overwrites the first one's batch.
    std::filesystem::path batch = root / (machine == "hercules" ? "RUNMONO.BAT" : "RUNCOL.BAT");
    writeBatch(batch, lines);
    writeConfiguration(configuration, root, machine, drives, batch);
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout " +
                          std::to_string(timeLimitSeconds) + " dosbox -conf '" +
                          configuration.string() + "' >'" + output.string() + "' 2>&1";
    // `timeout` ends with a non-zero status when it has to stop DOSBox, so the one test for zero
    // below covers both a failure and an overrun.
    int status = std::system(command.c_str());
    std::ifstream in(output);
    log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return status == 0;
}

}  // namespace sx::test
