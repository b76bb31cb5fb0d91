// Writes, as one JSON document, what the web page must show for each of the browser tests' key
// scripts: the in-memory run of the same core on the same keys gives the screens (characters
// as the Unix build prints them, both colours, cursor), the tones and the exit code, and the
// Unix build's file layer gives the bytes of the file that the page must offer to save.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "dos/KeyScript.h"
#include "dos/RunScripts.h"
#include "platform/GlyphTable.h"
#include "platform/RecordedTones.h"
#include "platform/Utf8.h"
#include "platform/terminal/PosixFileSystem.h"
#include "run/RunDriver.h"
#include "support/ScreenText.h"

namespace sx::test {
namespace {

namespace fs = std::filesystem;

// One run of the dialogue: its keys, and what it must leave behind.
struct RunScript {
    KeyScript keys;
    int exitCode = 2;
    bool saves = true;  // the run wrote the file, so the page offers it
};

struct WebCase {
    const char* name;
    const char* args;       // the command tail, as the page's ?args= gives it
    const char* givenName;  // the file given to the page
    const char* diskName;   // the same file in the in-memory run's folder (the name typed)
    bool mismatchedDate = false;
    std::vector<RunScript> runs;  // more than one: "Run again" between them
    // A file given before, under this name, with a wrong version date: the given file, whose
    // name differs only in case, must replace it.
    const char* replacedName = nullptr;
    bool dropped = false;  // the files are dropped on the page instead of chosen in its input
};

std::vector<WebCase> cases() {
    KeyScript normal = scripts::normalRun();
    KeyScript all = scripts::allRun();
    KeyScript scrolling = scripts::helpScrolling();
    KeyScript again = KeyScript().type("\r\rSECRET\rNEWPASS\rNEWPASS\r");
    const char* const sample = "Sentinex.com";
    return {
        {"Normal", "", sample, sample, false, {{normal}}},
        {"All", "-all", sample, sample, false, {{all}}},
        {"Master", "-masterkey", sample, sample, false, {{KeyScript().type("\rMASTER\rMASTER\r")}}},
        {"AbandonedWithBang",
         "",
         sample,
         sample,
         false,
         {{KeyScript().type("\r05:3\x1b!\r"), 1, false}}},
        {"MissingFile",
         "",
         sample,
         sample,
         false,
         {{KeyScript().type("NOFILE.COM\r").snapshot().type("x"), 255, false}}},
        {"NameWithFolder",
         "",
         sample,
         "Sentinex.com",
         false,
         {{KeyScript().type("sub/Sentinex.com\r").snapshot().type("x"), 255, false}}},
        {"VersionMismatch", "", sample, sample, true, {{KeyScript().type("\r"), 2, false}}},
        {"HelpScrolling", "", sample, sample, false, {{scrolling, 1, false}}},
        {"GivenInOtherCase", "", "SENTINEX.COM", sample, false, {{normal}}, nullptr, true},
        {"TypedInOtherCase",
         "",
         sample,
         "sENTINEX.cOM",
         false,
         {{KeyScript().type("sENTINEX.cOM\r10:00\rSECRET\rSECRET\r")}}},
        {"CharactersOutsideAscii",
         "",
         sample,
         sample,
         false,
         {{KeyScript().type("\x82\xAB\x9C").snapshot().type("\x1b\r10:00\rSECRET\rSECRET\r")}}},
        {"RunAgain", "", sample, sample, false, {{normal}, {again}}},
        {"GivenAgainInOtherCase", "", "SENTINEX.COM", sample, false, {{normal}}, sample},
    };
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string hex(const Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

// A key as the page's keydown event names it: the character itself (a CP437 code as the
// Unicode character a keyboard would give), or the key's name.
std::string keyName(const Stroke& stroke) {
    if (stroke.kind == Stroke::Kind::extended) {
        return stroke.code == keys::scanUp ? "ArrowUp" : "ArrowDown";
    }
    switch (stroke.code) {
        case keys::enter:
            return "Enter";
        case keys::backspace:
            return "Backspace";
        case keys::escape:
            return "Escape";
        default: {
            std::string character;
            appendUtf8(character, unicodeOf(stroke.code));
            return character;
        }
    }
}

// The keys between snapshots: a list of key lists, the last one ending the run.
std::string keyGroups(const KeyScript& script) {
    std::string out = "[[";
    bool first = true;
    for (const Stroke& stroke : script.strokes()) {
        if (stroke.kind == Stroke::Kind::snapshot) {
            out += "],[";
            first = true;
            continue;
        }
        out += (first ? "" : ",") + jsonString(keyName(stroke));
        first = false;
    }
    return out + "]]";
}

// The grid as the page's interface shows it: each row's characters (a glyph as the Unix build
// prints it in UTF-8), its foreground and background colours as one hex digit per cell.
std::string screenJson(const Console& console) {
    std::string text;
    std::string fg;
    std::string bg;
    for (int row = 1; row <= Console::rows; ++row) {
        std::string line;
        std::string fgRow;
        std::string bgRow;
        for (int column = 1; column <= Console::columns; ++column) {
            const Cell& cell = console.cell(row, column);
            appendUtf8(line, unicodeOf(cell.code));
            fgRow += "0123456789abcdef"[cell.fg];
            bgRow += "0123456789abcdef"[cell.bg];
        }
        std::string separator = row == 1 ? "" : ",";
        text += separator + jsonString(line);
        fg += separator + jsonString(fgRow);
        bg += separator + jsonString(bgRow);
    }
    Position cursor = console.cursor();
    return "{\"rows\":[" + text + "],\"fg\":[" + fg + "],\"bg\":[" + bg + "],\"cursor\":[" +
           std::to_string(cursor.row) + "," + std::to_string(std::min(cursor.column, 80)) +
           "],\"dump\":" + jsonString(screenDump(console)) + "}";
}

std::string tonesJson(const std::vector<Tone>& tones) {
    std::string out = "[";
    for (const Tone& tone : tones) {
        out += (out.size() > 1 ? "," : "") + std::string("[") + std::to_string(tone.hertz) + "," +
               std::to_string(tone.ticks) + "]";
    }
    return out + "]";
}

// One run in the folder: its JSON, or an empty string when it does not end as the case says.
std::string runJson(const WebCase& c, const RunScript& script, const fs::path& file) {
    Console console;
    ScriptKeyboard keyboard(script.keys, console);
    RecordedTones tones;
    PosixFileSystem files;
    int exitCode = runSetup(Platform{console, keyboard, tones, files}, c.args);
    if (keyboard.ranOut || exitCode != script.exitCode) {
        std::cerr << c.name << ": the in-memory run ended with " << exitCode
                  << (keyboard.ranOut ? " after its keys ran out" : "") << screenDump(console);
        return {};
    }
    std::string snapshots;
    for (const Console& snapshot : keyboard.snapshots) {
        snapshots += (snapshots.empty() ? "" : ",") + screenJson(snapshot);
    }
    std::string saved = script.saves ? "{\"name\":" + jsonString(c.givenName) +
                                           ",\"bytes\":" + jsonString(hex(readBytes(file))) + "}"
                                     : "null";
    return "{\"keys\":" + keyGroups(script.keys) + ",\"snapshots\":[" + snapshots +
           "],\"screen\":" + screenJson(console) + ",\"exit\":" + std::to_string(exitCode) +
           ",\"tones\":" + tonesJson(tones.tones) + ",\"saved\":" + saved + "}";
}

std::string caseJson(const WebCase& c) {
    fs::path folder = makeTempDir("sxsetup-web-");
    fs::path previous = fs::current_path();
    Bytes start = startBytes(c.mismatchedDate);
    writeBytes(folder / c.diskName, start);
    fs::current_path(folder);
    std::string runs;
    for (const RunScript& script : c.runs) {
        std::string run = runJson(c, script, folder / c.diskName);
        if (run.empty()) {
            runs.clear();
            break;
        }
        runs += (runs.empty() ? "" : ",") + run;
    }
    fs::current_path(previous);
    fs::remove_all(folder);
    if (runs.empty()) {
        return {};
    }
    std::string given =
        "{\"name\":" + jsonString(c.givenName) + ",\"bytes\":" + jsonString(hex(start)) + "}";
    if (c.replacedName != nullptr) {
        given = "{\"name\":" + jsonString(c.replacedName) +
                ",\"bytes\":" + jsonString(hex(startBytes(true))) + "}," + given;
    }
    return "{\"name\":" + jsonString(c.name) + ",\"args\":" + jsonString(c.args) +
           ",\"dropped\":" + (c.dropped ? "true" : "false") + ",\"files\":[" + given +
           "],\"runs\":[" + runs + "]}";
}

}  // namespace
}  // namespace sx::test

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: web_expectations OUTPUT.json\n";
        return 2;
    }
    std::string out = "[";
    for (const sx::test::WebCase& c : sx::test::cases()) {
        std::string json = sx::test::caseJson(c);
        if (json.empty()) {
            return 1;
        }
        out += (out.size() > 1 ? ",\n" : "") + json;
    }
    std::ofstream(argv[1]) << out << "]\n";
    return 0;
}
