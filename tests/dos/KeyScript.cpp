/*
 * Keeps typed keys as one list of strokes and turns it into three forms: the monitor's key file,
 * the bytes of standard input, and keys handed out one by one in memory. ScriptKeyboard refers to
 * the script's own list and to the live console, so both must outlive it.
 */
#include "KeyScript.h"

namespace sx::test {
namespace {

constexpr std::uint8_t breakMark = 0xF1;     // the monitor's Ctrl-Break
constexpr std::uint8_t snapshotMark = 0xF2;  // the monitor's snapshot

}  // namespace

KeyScript& KeyScript::type(std::string_view text) {
    for (char c : text) {
        add({Stroke::Kind::character, static_cast<std::uint8_t>(c)});
    }
    return *this;
}

KeyScript& KeyScript::add(Stroke stroke) {
    strokes_.push_back(stroke);
    return *this;
}

std::vector<std::uint8_t> KeyScript::monitorBytes() const {
    std::vector<std::uint8_t> bytes;
    for (const Stroke& stroke : strokes_) {
        switch (stroke.kind) {
            case Stroke::Kind::character:
            case Stroke::Kind::controlC:
                bytes.push_back(stroke.code);
                break;
            case Stroke::Kind::extended:
                // The leading zero tells an extended key or a mark from a character, which takes a
                // single byte.
                bytes.insert(bytes.end(), {0, stroke.code});
                break;
            case Stroke::Kind::controlBreak:
                bytes.insert(bytes.end(), {0, breakMark});
                break;
            case Stroke::Kind::snapshot:
                bytes.insert(bytes.end(), {0, snapshotMark});
                break;
        }
    }
    return bytes;
}

std::vector<std::uint8_t> KeyScript::inputBytes() const {
    std::vector<std::uint8_t> bytes;
    for (const Stroke& stroke : strokes_) {
        if (stroke.kind == Stroke::Kind::extended) {
            bytes.push_back(0);
        }
        // Ctrl-C goes out as its code, 3. Ctrl-Break and snapshots have no form here and would
        // come out as a plain 0, so check monitorOnly() first.
        bytes.push_back(stroke.code);
    }
    return bytes;
}

bool KeyScript::monitorOnly() const {
    for (const Stroke& stroke : strokes_) {
        if (stroke.kind == Stroke::Kind::controlBreak || stroke.kind == Stroke::Kind::snapshot) {
            return true;
        }
    }
    return false;
}

// Once the strokes are used up, each further call returns an interrupt again, so a program that
// keeps asking is not left waiting.
Key ScriptKeyboard::waitKey() {
    while (next_ < strokes_.size()) {
        const Stroke& stroke = strokes_[next_++];
        switch (stroke.kind) {
            case Stroke::Kind::character:
                return Key::character(stroke.code);
            case Stroke::Kind::extended:
                return Key::extended(stroke.code);
            case Stroke::Kind::controlC:
            case Stroke::Kind::controlBreak:
                return Key::interrupt();
            case Stroke::Kind::snapshot:
                // Copies the screen as it stands when the program asks for its next key, then goes
                // on to the following stroke. With "x" after a snapshot, one call stores the
                // screen and returns x.
                snapshots.push_back(console_);
                break;
        }
    }
    ranOut = true;
    return Key::interrupt();
}

}  // namespace sx::test
