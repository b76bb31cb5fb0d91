#include "PtyTest.h"

#include <fstream>
#include <iterator>

#include "platform/NewFile.h"
#include "settingsfile/SampleFile.h"

namespace sx::test {

namespace fs = std::filesystem;

std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

const std::string titleRow = "◄" + repeat("─", 4) + "SXSetup <11apr91>" + repeat("─", 19) +
                             "Configuration Utility for Sentinex" + repeat("─", 4) + "►";

PtyTest::PtyTest() {
    std::string pattern = (fs::temp_directory_path() / "sx-pty-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
}

PtyTest::~PtyTest() {
    fs::remove_all(dir_);
}

std::unique_ptr<PtyRun> PtyTest::start(RunOptions options) {
    options.dir = dir_;
    return std::make_unique<PtyRun>(options);
}

void PtyTest::writeSample(const std::string& name) {
    writeNewFile((dir_ / name).string(), sampleFileBytes());
}

std::vector<char> PtyTest::fileBytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool PtyTest::fieldWaits(PtyRun& run, int glyphColumn) {
    VirtualTerminal& s = run.screen();
    return s.text(13, glyphColumn, glyphColumn) == "▒" && s.cursorRow() == 13 &&
           s.cursorColumn() == glyphColumn + 1;
}

bool PtyTest::waitForField(PtyRun& run, int glyphColumn) {
    return run.waitUntil([&run, glyphColumn] { return fieldWaits(run, glyphColumn); });
}

bool PtyTest::rowStartsWith(PtyRun& run, int row, std::string_view text) {
    return run.screen().text(row).starts_with(text);
}

}  // namespace sx::test
