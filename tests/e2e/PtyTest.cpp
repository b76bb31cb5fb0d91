/*
 * Runs the program in a pseudo-terminal, runs the same setup in memory, and compares the two
 * screens. The fixture's scratch folder is shared by start, writeSample and fileBytes, so a sample
 * is written before the run that needs it. inMemoryScreen supplies the expected console, and
 * showsSameScreen looks at the terminal once without waiting, so a test first waits for a field, a
 * row or the program's end.
 */
#include "PtyTest.h"

#include <fstream>
#include <iterator>

#include "platform/GlyphTable.h"
#include "platform/MemoryKeyboard.h"
#include "platform/RecordedTones.h"
#include "platform/Utf8.h"
#include "platform/terminal/NewFile.h"
#include "platform/terminal/PosixFileSystem.h"
#include "run/RunDriver.h"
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

// Fills the row's 80 columns: 1 + 4 + 17 + 19 + 34 + 4 + 1.
const std::string titleRow = "◄" + repeat("─", 4) + "SXSetup <11apr91>" + repeat("─", 19) +
                             "Configuration Utility for Sentinex" + repeat("─", 4) + "►";

PtyTest::PtyTest() {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "sx-pty-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
}

PtyTest::~PtyTest() {
    fs::remove_all(dir_);
}

std::unique_ptr<PtyRun> PtyTest::start(RunOptions options) {
    // Replaces whatever folder the caller put in the options.
    options.dir = dir_;
    return std::make_unique<PtyRun>(options);
}

void PtyTest::writeSample(const std::string& name) {
    writeNewFile((dir_ / name).string(), sampleFileBytes());
}

// A missing file gives an empty vector, so the bytes of a deleted file still compare equal before
// and after a run.
std::vector<char> PtyTest::fileBytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Console PtyTest::inMemoryScreen(const std::vector<std::string>& args, std::string_view keys,
                                bool thenInterrupt, std::vector<char>* file) {
    std::string pattern = (fs::temp_directory_path() / "sx-memory-XXXXXX").string();
    fs::path scratch = mkdtemp(pattern.data());
    fs::path previous = fs::current_path();
    // The sample's name is relative, so the whole process moves into the scratch folder, and moves
    // back before that folder is removed.
    fs::current_path(scratch);
    writeNewFile("Sentinex.com", sampleFileBytes());
    Console console;
    MemoryKeyboard keyboard;
    keyboard.type(keys);
    if (thenInterrupt) {
        // Queued behind the typed keys, so it is reached only after them.
        keyboard.press(Key::interrupt());
    }
    RecordedTones tones;
    PosixFileSystem files;
    std::string tail;
    for (const std::string& arg : args) {
        // Joins with single spaces and none in front: "-all" and "x" become "-all x".
        tail += (tail.empty() ? "" : " ") + arg;
    }
    runSetup({console, keyboard, tones, files}, tail);
    // Has to come before the folder is left and deleted, as the name is relative.
    if (file != nullptr) {
        std::ifstream in("Sentinex.com", std::ios::binary);
        file->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::current_path(previous);
    fs::remove_all(scratch);
    return console;
}

namespace {

bool isBlank(const Cell& cell) {
    return unicodeOf(cell.code) == U' ';
}

// The last row that holds more than blanks on black.
int lastContentRow(const Console& screen) {
    // Searches upwards, so the first hit is the last row. A blank on a coloured background counts
    // as content; an empty screen gives 0, which puts every row below the content.
    for (int row = Console::rows; row >= 1; --row) {
        for (int column = 1; column <= Console::columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            if (!isBlank(cell) || cell.bg != 0) {
                return row;
            }
        }
    }
    return 0;
}

// How a cell's colours differ from what the terminal shows, or nothing. Below the last row of
// content, a run that has handed the terminal back leaves the terminal's own colours.
std::string penDifference(const VirtualTerminal& shown, int row, int column, const Cell& cell,
                          ColourDepth depth, bool belowContent) {
    TerminalPen pen = penFor(cell.fg, cell.bg, depth);
    TerminalPen seen{shown.fg(row, column), shown.bg(row, column), shown.bold(row, column),
                     shown.reverse(row, column)};
    // A blank shows neither foreground nor bold, so both are taken from the expected pen;
    // background and reverse still have to match.
    if (isBlank(cell)) {
        seen.fg = pen.fg;
        seen.bold = pen.bold;
    }
    // Accepts the terminal's default background, -1, only below the content; on a content row it
    // is reported as a difference.
    if (belowContent && seen.bg == -1 && !seen.reverse) {
        seen.bg = pen.bg;
    }
    if (seen == pen) {
        return "";
    }
    auto describe = [](const TerminalPen& p) {
        return "fg " + std::to_string(p.fg) + " bg " + std::to_string(p.bg) +
               (p.bold ? " bold" : "") + (p.reverse ? " reverse" : "");
    };
    return "row " + std::to_string(row) + " column " + std::to_string(column) + " shows " +
           describe(seen) + ", in memory " + describe(pen) + "\n";
}

}  // namespace

::testing::AssertionResult PtyTest::showsSameScreen(PtyRun& run, const Console& expected, int rows,
                                                    ColourDepth depth) {
    std::string differences;
    // Taken from the expected console, not the terminal: if its content ends in row 13, the looser
    // background rule starts at row 14.
    int contentEnd = lastContentRow(expected);
    for (int row = 1; row <= rows; ++row) {
        std::string glyphs;
        for (int column = 1; column <= Console::columns; ++column) {
            appendUtf8(glyphs, unicodeOf(expected.cell(row, column).code));
        }
        std::string shown = run.screen().text(row, 1, Console::columns);
        if (shown != glyphs) {
            differences += "row " + std::to_string(row) + " shows |" + shown + "|\n" +
                           std::string(std::to_string(row).size() + 4, ' ') + "in memory |" +
                           glyphs + "|\n";
            // Once the text differs, colours are skipped, since a shifted row could add a line for
            // each of its 80 cells.
            continue;
        }
        for (int column = 1; column <= Console::columns; ++column) {
            differences += penDifference(run.screen(), row, column, expected.cell(row, column),
                                         depth, row > contentEnd);
        }
    }
    if (differences.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << differences;
}

// For glyphColumn 11 the cursor has to be in row 13, column 12. Needing both glyph and cursor
// keeps a partly drawn prompt from counting as ready.
bool PtyTest::fieldWaits(PtyRun& run, int glyphColumn) {
    VirtualTerminal& s = run.screen();
    return s.text(13, glyphColumn, glyphColumn) == "▒" && s.cursorRow() == 13 &&
           s.cursorColumn() == glyphColumn + 1;
}

// False when the default time limit of 10 seconds runs out, so callers check the result before
// typing.
bool PtyTest::waitForField(PtyRun& run, int glyphColumn) {
    return run.waitUntil([&run, glyphColumn] { return fieldWaits(run, glyphColumn); });
}

// Looks at the screen as it is now; for a row still to be drawn, call it inside waitUntil.
bool PtyTest::rowStartsWith(PtyRun& run, int row, std::string_view text) {
    return run.screen().text(row).starts_with(text);
}

}  // namespace sx::test
