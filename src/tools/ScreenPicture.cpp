// Draws the screen of an "sxsetup -all" run in the middle of its questions, on the in-memory
// console with a fresh sample file in a scratch folder, and writes it as SVG to the file named
// by the first argument; a second argument names a file for the same screen as UTF-8 text
// rows, which the browser test compares with where the picture's characters are drawn. The
// README's picture is made this way (cmake --build BUILD --target screen-picture).
#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "platform/GlyphTable.h"
#include "platform/MemoryKeyboard.h"
#include "platform/terminal/NewFile.h"
#include "platform/terminal/PosixFileSystem.h"
#include "platform/RecordedTones.h"
#include "platform/Utf8.h"
#include "run/RunDriver.h"
#include "settingsfile/SampleFile.h"
#include "tools/ScreenSvg.h"

namespace {

// The answers up to the pop-up's corner, the help text scrolled to its picture of the window,
// and the corner half typed.
void typeAnswers(sx::MemoryKeyboard& keys) {
    keys.type("\r").type("10:00\r").type("secret\rsecret\r").type("09:45\r").type("\r");
    keys.type("y\r");
    for (int i = 0; i < 8; ++i) {
        keys.down();
    }
    keys.type("07:2");
}

sx::Console screenInTheMiddle(const std::filesystem::path& scratch) {
    sx::Console console;
    sx::MemoryKeyboard keys;
    sx::RecordedTones tones;
    sx::PosixFileSystem files;
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch);
    sx::writeNewFile("Sentinex.com", sx::sampleFileBytes());
    typeAnswers(keys);
    // The run stops where the keys run out, in the middle of the corner: the screen to show.
    sx::runSetup({console, keys, tones, files}, "-all");
    std::filesystem::current_path(previous);
    return console;
}

// Each row's glyphs as the picture shows them, a blank for an empty cell.
std::string screenRows(const sx::Console& console) {
    std::string rows;
    for (int row = 1; row <= sx::Console::rows; ++row) {
        for (int column = 1; column <= sx::Console::columns; ++column) {
            std::uint8_t code = console.cell(row, column).code;
            sx::appendUtf8(rows, code == 0 ? U' ' : sx::unicodeOf(code));
        }
        rows += '\n';
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: screen_picture OUTPUT.svg [ROWS.txt]\n");
        return 2;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "sxsetup-picture-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("screen_picture: scratch folder");
        return 1;
    }
    std::filesystem::path scratch = pattern;
    try {
        sx::Console console = screenInTheMiddle(scratch);
        std::filesystem::remove_all(scratch);
        std::ofstream(argv[1], std::ios::binary | std::ios::trunc) << sx::screenSvg(console);
        if (argc == 3) {
            std::ofstream(argv[2], std::ios::binary | std::ios::trunc) << screenRows(console);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screen_picture: %s\n", error.what());
        std::filesystem::remove_all(scratch);
        return 1;
    }
    return 0;
}
