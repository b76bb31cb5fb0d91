#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PtyRun.h"
#include "platform/Console.h"
#include "platform/terminal/ColourMap.h"

namespace sx::test {

// Palette numbers of the terminal colours the PC colours become.
namespace ansi {
inline constexpr int black = 0;
inline constexpr int red = 1;
inline constexpr int yellow = 3;
inline constexpr int blue = 4;
inline constexpr int lightRed = 9;
inline constexpr int lightGreen = 10;
inline constexpr int lightYellow = 11;
inline constexpr int lightBlue = 12;
inline constexpr int lightMagenta = 13;
inline constexpr int lightCyan = 14;
inline constexpr int brightWhite = 15;
}  // namespace ansi

std::string repeat(std::string_view s, int n);
// Row 1 as a UTF-8 terminal shows it.
extern const std::string titleRow;

// A scratch folder for one run of the program in a pseudo-terminal.
class PtyTest : public ::testing::Test {
protected:
    PtyTest();
    ~PtyTest() override;

    std::unique_ptr<PtyRun> start(RunOptions options = {});
    void writeSample(const std::string& name = "Sentinex.com");
    std::vector<char> fileBytes(const std::string& name = "Sentinex.com") const;

    // The screen of the same run in memory: the command tail's arguments, the keys typed at
    // once (then the interrupt key, which Ctrl-C and the signals that abandon a run amount
    // to), on a fresh sample file of its own, whose bytes it leaves in `file` when given; it
    // stops where the keys run out.
    static Console inMemoryScreen(const std::vector<std::string>& args, std::string_view keys,
                                  bool thenInterrupt = false, std::vector<char>* file = nullptr);
    // Whether the terminal's top left 80 columns of its first `rows` rows show what the
    // in-memory screen holds, glyph for glyph, each cell in the colours and attributes a
    // terminal of `depth` shows for its PC colours (a blank's foreground is not seen).
    static ::testing::AssertionResult showsSameScreen(PtyRun& run, const Console& expected,
                                                      int rows = Console::rows,
                                                      ColourDepth depth = ColourDepth::sixteen);

    // The field waits for a key: its cursor glyph at `glyphColumn` of the prompt row, the
    // terminal's cursor right behind it.
    static bool fieldWaits(PtyRun& run, int glyphColumn);
    static bool waitForField(PtyRun& run, int glyphColumn);
    static bool rowStartsWith(PtyRun& run, int row, std::string_view text);

    std::filesystem::path dir_;
};

}  // namespace sx::test
