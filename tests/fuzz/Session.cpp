#include "fuzz/Session.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Console.h"
#include "platform/MemoryKeyboard.h"
#include "platform/RecordedTones.h"
#include "platform/terminal/PosixFileSystem.h"
#include "questions/DerivedWarnTime.h"
#include "run/RunDriver.h"
#include "settingsfile/FieldTable.h"
#include "settingsfile/HotkeyNames.h"
#include "settingsfile/SampleFile.h"
#include "settingsfile/SettingsBlock.h"
#include "settingsfile/Ticks.h"

namespace sx::fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr unsigned blockStart = offsets::blockStart;
constexpr unsigned blockLength = offsets::blockEnd - blockStart;

struct Session {
    std::string commandTail;
    Bytes file;
    std::vector<Key> keys;
};

// Accepts input of whatever length: empty data means no switches, no keys and the sample file with
// the fixed version date.
Session parse(std::span<const std::uint8_t> data) {
    Session s;
    s.file = sampleFileBytes();
    std::uint8_t modes = data.empty() ? 0 : data[0];
    s.commandTail = std::string((modes & 1) ? "-all " : "") + ((modes & 2) ? "-masterkey" : "");
    std::size_t at = 1;
    // Input that ends inside the block leaves the sample's own values in the rest of it, so short
    // inputs still start from a usable file.
    for (unsigned i = 0; i < blockLength && at < data.size(); ++i) {
        s.file[blockStart + i] = data[at++];
    }
    // Has to follow the loop above, which would otherwise write fuzzed bytes over the valid date.
    if ((modes & 4) == 0) {
        std::copy(utilityVersionDate.begin(), utilityVersionDate.end(),
                  s.file.begin() + offsets::versionDate);
    }
    while (at < data.size()) {
        std::uint8_t b = data[at++];
        // 0xE0 takes the next byte as its scan code: E0 3B becomes one extended key. As the very
        // last byte it has no partner and falls through to the plain character 0xE0.
        if (b == 0xE0 && at < data.size()) {
            s.keys.push_back(Key::extended(data[at++]));
        } else if (b == 0xE1) {
            s.keys.push_back(Key::interrupt());
        } else {
            s.keys.push_back(Key::character(b));
        }
    }
    return s;
}

// Cell codes as raw bytes, not UTF-8. Text that would pass the right edge is cut there, so the
// result can be shorter than `length` and then compares unequal to a full-length label.
std::string textAt(const Console& console, int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length && c <= Console::columns; ++c) {
        text += static_cast<char>(console.cell(row, c).code);
    }
    return text;
}

// What must hold on the screen whenever the program waits for a key.
std::string checkScreen(const Console& console) {
    Position cursor = console.cursor();
    if (cursor.row < 1 || cursor.row > Console::rows || cursor.column < 1 ||
        cursor.column > Console::columns) {
        return "cursor outside the screen";
    }
    // The prompt is known by the glyph 0x10 in column 62 together with one of three row
    // beginnings. Each length passed equals that of its literal; rewording a prompt in the program
    // without changing it here would silently switch the check off.
    bool passwordPrompt =
        console.cell(13, 62).code == 0x10 && (textAt(console, 13, 1, 16) == "  1st: Enter OLD" ||
                                              textAt(console, 13, 1, 14) == "  NEW Keyboard" ||
                                              textAt(console, 13, 1, 20) == "     And now re-type");
    // Columns 63 to 78 may hold only the two filler glyphs or blanks, so a typed character echoed
    // there is caught.
    for (int c = 63; passwordPrompt && c <= 78; ++c) {
        std::uint8_t code = console.cell(13, c).code;
        if (code != 0xF9 && code != 0xB1 && code != ' ') {
            return "the password field shows a character";
        }
    }
    for (int row = 4; row <= 11; ++row) {
        // The summary has two halves, starting in columns 1 and 41, with a value 25 columns after
        // its label: columns 26-39 and 66-79. Both permitted values are 14 characters long, so
        // neither gives away the length of the password.
        for (int column : {1, 41}) {
            if (textAt(console, row, column, 17) == "  Unlock Password") {
                std::string value = textAt(console, row, column + 25, 14);
                if (value != std::string(14, '\xFE') && value != "(p/w bypassed)") {
                    return "the summary shows a password value";
                }
            }
        }
    }
    return {};
}

// Looks at the screen just before each key is handed over, when a user would be seeing it. Only
// the first violation is kept, as later ones may merely follow from it. Holds a reference to the
// console, which must outlive it.
class CheckingKeyboard : public Keyboard {
public:
    CheckingKeyboard(const Console& console, std::vector<Key> keys) : console_(console) {
        for (auto& key : keys) {
            inner_.press(std::move(key));
        }
    }
    Key waitKey() override {
        if (violation.empty()) {
            violation = checkScreen(console_);
        }
        return inner_.waitKey();
    }
    std::string violation;

private:
    const Console& console_;
    MemoryKeyboard inner_;
};

// What two runs of a session are compared by. The cursor position and the tones played are not
// part of it.
struct Outcome {
    int exitCode = -1;  // -1: the keys ran out
    Bytes file;
    std::vector<Cell> grid;
    std::string violation;
    bool operator==(const Outcome&) const = default;
};

// A file that cannot be opened yields no bytes, which checkFile then reports as a changed size.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rewrites the sample file from the session first, so a second call does not see what the first
// one saved.
Outcome runOnce(const Session& s, const std::filesystem::path& dir) {
    auto path = dir / "Sentinex.com";
    {
        // The inner scope closes the stream, so the bytes are on disk before the program opens the
        // file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(s.file.data()),
                  static_cast<std::streamsize>(s.file.size()));
    }
    Console console;
    CheckingKeyboard keyboard(console, s.keys);
    RecordedTones tones;
    PosixFileSystem files;
    Outcome outcome;
    auto previous = std::filesystem::current_path();
    // runSetup is given neither the folder nor the file's path, so the working directory is what
    // leads it to the sample. It is put back before `path` is read, as `dir` may be relative.
    std::filesystem::current_path(dir);
    // A run whose keys ran out returns -1 and has drawn nothing since its last wait.
    outcome.exitCode = runSetup(Platform{console, keyboard, tones, files}, s.commandTail);
    // The final screen is judged first, so its complaint takes precedence over one the keyboard
    // recorded earlier.
    if (outcome.violation.empty()) {
        outcome.violation = checkScreen(console);
    }
    std::filesystem::current_path(previous);
    if (outcome.violation.empty()) {
        outcome.violation = keyboard.violation;
    }
    outcome.file = readFile(path);
    for (int row = 1; row <= Console::rows; ++row) {
        for (int column = 1; column <= Console::columns; ++column) {
            outcome.grid.push_back(console.cell(row, column));
        }
    }
    if (console.cursor().column > Console::columns || console.cursor().row > Console::rows) {
        outcome.violation = "cursor outside the screen at the end";
    }
    return outcome;
}

// Strict reading: "0045" gives 45, but a single byte that is not a digit gives -1, which lies
// outside the ranges tested here.
int digitsAt(const Bytes& b, unsigned offset, unsigned count) {
    int value = 0;
    for (unsigned i = 0; i < count; ++i) {
        if (b[offset + i] < '0' || b[offset + i] > '9') {
            return -1;
        }
        value = value * 10 + (b[offset + i] - '0');
    }
    return value;
}

// As the reader takes a stored time: its leading digits.
int leadingDigits(const Bytes& b, unsigned offset, unsigned count) {
    // Stops at the first byte that is not a digit: "12 4" gives 12, and a field without a leading
    // digit gives 0.
    int value = 0;
    for (unsigned i = 0; i < count && b[offset + i] >= '0' && b[offset + i] <= '9'; ++i) {
        value = value * 10 + (b[offset + i] - '0');
    }
    return value;
}

// Low byte first: 34 12 reads as 0x1234.
unsigned wordAt(const Bytes& b, unsigned offset) {
    return static_cast<unsigned>(b[offset] | (b[offset + 1] << 8));
}

bool changed(const Bytes& before, const Bytes& after, std::initializer_list<unsigned> offsets) {
    return std::any_of(offsets.begin(), offsets.end(),
                       [&](unsigned o) { return before[o] != after[o]; });
}

bool changedRange(const Bytes& before, const Bytes& after, unsigned from, unsigned count) {
    return !std::equal(before.begin() + from, before.begin() + from + count, after.begin() + from);
}

// A time field changed only together with its tick word and within the accepted range.
// A time field's digits within its row's range (up to `longest`), with their ticks.
bool timeSound(const Bytes& b, FieldId id, int longest) {
    const FieldRow& field = fieldRow(id);
    int secs = digitsAt(b, field.at, valueLength(field.form));
    bool inRange =
        (field.range.offAllowed && secs == 0) || (secs >= field.range.shortest && secs <= longest);
    return inRange && wordAt(b, field.secondAt) == secondsToTicks(secs);
}

bool timeSound(const Bytes& b, FieldId id) {
    return timeSound(b, id, fieldRow(id).range.longest);
}

// The field is 16 bytes: 15 for characters, each stored as 255 minus its code ('a', 97, is kept as
// 158), then the length. Unused positions must hold plain blanks, which are not complemented.
bool passwordSound(const Bytes& b, unsigned field) {
    static const std::string legal = "abcdefghijklmnopqrstuvwxyz1234567890-= [];,\r";
    unsigned length = b[field + 15];
    if (length > 15) {
        return false;
    }
    std::string text;
    for (unsigned i = 0; i < 15; ++i) {
        if (i < length) {
            text += static_cast<char>(255 - b[field + i]);
        } else if (b[field + i] != ' ') {
            return false;
        }
    }
    // A closing carriage return is stored but not counted towards the 4 to 14 characters. Hence a
    // length of 15 passes only when the last character is that return.
    std::size_t counted = !text.empty() && text.back() == '\r' ? text.size() - 1 : text.size();
    return counted >= 4 && counted <= 14 && text.find_first_not_of(legal) == std::string::npos;
}

// A screen row takes 160 bytes, two for each of 80 cells. For row 2, column 3 the first offset is
// 160 + 4 = 164, then 324, 484 and 644; the fifth is 808, two columns further right than the
// others.
bool popupPosSound(const Bytes& b) {
    int row = b[offsets::popupRow];
    int col = b[offsets::popupCol];
    unsigned first = static_cast<unsigned>((row - 1) * 160 + (col - 1) * 2);
    const unsigned expected[] = {first, first + 160, first + 320, first + 480, first + 644};
    for (unsigned i = 0; i < 5; ++i) {
        if (wordAt(b, offsets::popupRowOffsets + 2 * i) != expected[i]) {
            return false;
        }
    }
    // Row 21 is the last from which five rows fit on a 25-row screen. A stored 0 wraps in the
    // unsigned arithmetic above, so the limits are tested here in their own right.
    return row >= 1 && row <= 21 && col >= 1 && col <= 57;
}

// Judges a mask by the length of its name, 2 to 4 characters. Takes an int so that it fits the
// function pointer in the table of single bytes.
bool hotkeySound(int mask) {
    auto size = hotkeyName(mask).size();
    return size >= 2 && size <= 4;
}

std::string checkTimes(const Bytes& before, const Bytes& after, bool all) {
    int lock = digitsAt(after, offsets::lockTimeoutSecs, 4);
    bool lockChanged = changed(before, after, {68, 69, 70, 71, 32, 33});
    if (lockChanged && !timeSound(after, FieldId::lockTimeout)) {
        return "lock time-out written out of range or without its ticks";
    }
    if (changed(before, after, {72, 73, 74, 75, 34, 35})) {
        bool derived = !all && lockChanged &&
                       digitsAt(after, offsets::warnTimeSecs, 4) == derivedWarnTime(lock);
        int lockInForce = leadingDigits(after, offsets::lockTimeoutSecs, 4);
        if (!derived && !timeSound(after, FieldId::warnTime, lockInForce - 1)) {
            return "warning time written out of range or without its ticks";
        }
    }
    if (changed(before, after, {77, 78, 79, 80, 66, 67}) && !timeSound(after, FieldId::blankTime)) {
        return "blanking time written out of range or without its ticks";
    }
    return {};
}

// The bytes of the block that no field takes: the version date and the spare bytes.
std::vector<unsigned> unwrittenOffsets() {
    // Indexed by offset in the file, not in the block. The marks are set without a bounds check,
    // so a field in the table must end before blockEnd.
    std::vector<bool> taken(offsets::blockEnd, false);
    for (const FieldRow& field : fieldRows()) {
        for (unsigned i = 0; i < valueLength(field.form); ++i) {
            taken[field.at + i] = true;
        }
        for (unsigned i = 0; i < secondLength(field.form); ++i) {
            taken[field.secondAt + i] = true;
        }
    }
    std::vector<unsigned> unwritten;
    for (unsigned offset = blockStart; offset < offsets::blockEnd; ++offset) {
        if (!taken[offset]) {
            unwritten.push_back(offset);
        }
    }
    return unwritten;
}

std::string checkBytes(const Bytes& before, const Bytes& after, bool all, bool master) {
    if (std::string times = checkTimes(before, after, all); !times.empty()) {
        return times;
    }
    unsigned field = master ? offsets::masterPassword : offsets::unlockPassword;
    unsigned other = master ? offsets::unlockPassword : offsets::masterPassword;
    if (changedRange(before, after, other, 16)) {
        return "the other password field changed";
    }
    if (changedRange(before, after, field, 16) && !passwordSound(after, field)) {
        return "password written that the dialogue refuses";
    }
    struct Single {
        unsigned offset;
        bool (*sound)(int);
        const char* what;
    };
    const Single singles[] = {
        {28, [](int v) { return v >= 1 && v <= 16; }, "warning tone"},
        {29, [](int v) { return v == 0 || v == 1; }, "pop-up flag"},
        {27, [](int v) { return v <= 18; }, "advisory tone"},
        {46, [](int v) { return v >= 192; }, "multiplex number"},
        {47, [](int v) { return v == 8 || v == 28; }, "clock"},
        {48, hotkeySound, "hotkey"},
    };
    for (const auto& s : singles) {
        if (before[s.offset] != after[s.offset] && !s.sound(after[s.offset])) {
            return std::string(s.what) + " written out of range";
        }
    }
    if (changed(before, after, {76, 30, 31})) {
        if (!timeSound(after, FieldId::idleTime)) {
            return "idle time written out of range or without its ticks";
        }
    }
    if (changedRange(before, after, 36, 10) || changed(before, after, {88, 89})) {
        if (!popupPosSound(after)) {
            return "pop-up corner written out of range or without its row offsets";
        }
    }
    for (unsigned offset : unwrittenOffsets()) {
        if (before[offset] != after[offset]) {
            return "a byte that is never written changed";
        }
    }
    return {};
}

std::string checkFile(const Session& s, const Outcome& o) {
    const Bytes& before = s.file;
    const Bytes& after = o.file;
    if (after.size() != before.size()) {
        return "the file changed its size";
    }
    if (!std::equal(before.begin(), before.begin() + blockStart, after.begin()) ||
        !std::equal(before.begin() + offsets::blockEnd, before.end(),
                    after.begin() + offsets::blockEnd)) {
        return "a byte outside the settings block changed";
    }
    if (o.exitCode != 2 && after != before) {
        return "a run that did not complete changed the file";
    }
    if (o.exitCode != 2) {
        return {};
    }
    bool all = s.commandTail.find("-all") != std::string::npos;
    bool master = s.commandTail.find("-masterkey") != std::string::npos;
    return checkBytes(before, after, all, master);
}

}  // namespace

// Screen faults are reported before file faults, and the repeat is made only once both checks have
// passed.
std::string checkSession(std::span<const std::uint8_t> data, const std::filesystem::path& dir) {
    Session session = parse(data);
    Outcome first = runOnce(session, dir);
    if (!first.violation.empty()) {
        return first.violation;
    }
    if (std::string file = checkFile(session, first); !file.empty()) {
        return file;
    }
    if (!(runOnce(session, dir) == first)) {
        return "the same input ended differently the second time";
    }
    return {};
}

}  // namespace sx::fuzz
