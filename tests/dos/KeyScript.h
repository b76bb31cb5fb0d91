#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Console.h"
#include "platform/Keyboard.h"

namespace sx::test {

// What a test types, in one form for the DOS program's two key paths (the test monitor's
// INT 16h keys and redirected standard input) and for an in-memory run of the same core.
struct Stroke {
    enum class Kind : std::uint8_t { character, extended, controlC, controlBreak, snapshot };
    Kind kind = Kind::character;
    std::uint8_t code = 0;
};

class KeyScript {
public:
    KeyScript& type(std::string_view text);
    KeyScript& up() { return add({Stroke::Kind::extended, keys::scanUp}); }
    KeyScript& down() { return add({Stroke::Kind::extended, keys::scanDown}); }
    KeyScript& controlC() { return add({Stroke::Kind::controlC, 3}); }
    // Ctrl-Break and the snapshot of the screen exist only on the monitor's path.
    KeyScript& controlBreak() { return add({Stroke::Kind::controlBreak, 0}); }
    KeyScript& snapshot() { return add({Stroke::Kind::snapshot, 0}); }

    // The test monitor's key file: a byte per character, 00h and a byte for the others.
    std::vector<std::uint8_t> monitorBytes() const;
    // Standard input's bytes: the characters, 00h and the scan code for an extended key.
    std::vector<std::uint8_t> inputBytes() const;
    bool monitorOnly() const;

    const std::vector<Stroke>& strokes() const { return strokes_; }

private:
    KeyScript& add(Stroke stroke);
    std::vector<Stroke> strokes_;
};

// The keys of a script for an in-memory run, with the DOS program's meaning: Ctrl-C and
// Ctrl-Break abandon, and so does the end of the keys. A snapshot keeps the screen as it is.
class ScriptKeyboard : public Keyboard {
public:
    ScriptKeyboard(const KeyScript& script, const Console& console)
        : strokes_(script.strokes()), console_(console) {}

    Key waitKey() override;

    std::vector<Console> snapshots;
    bool ranOut = false;

private:
    const std::vector<Stroke>& strokes_;
    const Console& console_;
    std::size_t next_ = 0;
};

}  // namespace sx::test
