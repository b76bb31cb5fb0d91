#include "screen/LineEditor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Cp437.h"
#include "platform/Wipe.h"
#include "screen/Beeps.h"
#include "screen/ColourScheme.h"

namespace sx {
namespace {

constexpr char glyph = cp437::shadeMedium;
constexpr char mask = cp437::bulletOperator;
// The cursor stands right behind the glyph: with the cursor in the last column the glyph stands
// in the one before, and the field takes no more characters, so it never reaches the last column.
constexpr int lastCursorColumn = Console::columns;
// Room for the longest field (column 1 to 79).
constexpr std::size_t fieldCapacity = Console::columns;
static_assert(SecretText::capacity >= fieldCapacity);

// The state of one readLine call and its handling of each key.
class Field {
public:
    Field(Console& console, ToneGenerator& tones, HelpPane& pane, int maxLength, bool masked)
        : console_(console), tones_(tones), pane_(pane), maxLength_(maxLength), masked_(masked) {
        typed_.reserve(fieldCapacity);
    }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    void start();
    // Handles one key; true once Enter has been handled.
    bool handle(Key& key);
    SecretText takeText() { return std::move(text_); }
    std::string typedBytes() const;
    // Erases the glyph; what was typed stays on the screen.
    void finish();

private:
    void append(Key& key);
    void eraseLast();
    void restart();
    void scroll(bool moved, Position savedCursor);
    void print(std::string_view text);
    void moveLeft(int columns);

    Console& console_;
    ToneGenerator& tones_;
    HelpPane& pane_;
    int maxLength_;
    bool masked_;
    SecretText text_;
    // The bytes typed for each character of text_; kept only for plain fields, so only text_
    // ever holds a password.
    std::vector<std::string> typed_;
    int fieldColumn_ = 1;
    int widestMark_ = 0;
};

void Field::start() {
    print({&glyph, 1});
    fieldColumn_ = console_.cursor().column - 1;
}

bool Field::handle(Key& key) {
    if (key.kind == Key::Kind::extended) {
        Position savedCursor = console_.cursor();
        if (key.code == keys::scanUp) {
            scroll(pane_.scrollUp(), savedCursor);
        } else if (key.code == keys::scanDown) {
            scroll(pane_.scrollDown(), savedCursor);
        }
        return false;
    }
    switch (key.code) {
        case keys::enter:
            finish();
            return true;
        case keys::backspace:
            eraseLast();
            break;
        case keys::escape:
            restart();
            break;
        default:
            append(key);
            break;
    }
    return false;
}

void Field::append(Key& key) {
    bool full = maxLength_ != 0 && text_.size() >= static_cast<std::size_t>(maxLength_);
    if (full || console_.cursor().column >= lastCursorColumn) {
        errorBeep(tones_);
        return;
    }
    moveLeft(1);
    widestMark_ = std::max(widestMark_, static_cast<int>(text_.size()));
    text_.push_back(static_cast<char>(key.code));
    if (masked_) {
        wipe(key.typed);
    } else {
        typed_.push_back(key.typed.empty() ? std::string(1, text_.back()) : std::move(key.typed));
    }
    const char echo[] = {masked_ ? mask : static_cast<char>(key.code), glyph};
    print({echo, sizeof echo});
}

void Field::eraseLast() {
    if (text_.empty()) {
        errorBeep(tones_);
        return;
    }
    moveLeft(2);
    constexpr char glyphOverOld[] = {glyph, ' '};
    print({glyphOverOld, sizeof glyphOverOld});
    moveLeft(1);
    text_.pop_back();
    if (!typed_.empty()) {
        typed_.pop_back();
    }
}

void Field::restart() {
    int row = console_.cursor().row;
    int blanks = std::min(widestMark_ + 2, Console::columns + 1 - fieldColumn_);
    console_.moveTo(row, fieldColumn_);
    print(std::string(static_cast<std::size_t>(blanks), ' '));
    console_.moveTo(row, fieldColumn_);
    print({&glyph, 1});
    text_.clear();
    typed_.clear();
}

void Field::finish() {
    moveLeft(1);
    print(" ");
}

void Field::scroll(bool moved, Position savedCursor) {
    if (!moved) {
        limitBeep(tones_);
    }
    console_.moveTo(savedCursor.row, savedCursor.column);
}

std::string Field::typedBytes() const {
    std::string bytes;
    for (const std::string& character : typed_) {
        bytes += character;
    }
    return bytes;
}

// Every print of the field is in the input colour: a pane redraw between keys leaves other
// colours selected.
void Field::print(std::string_view text) {
    use(console_, colours::input);
    console_.print(text);
}

void Field::moveLeft(int columns) {
    Position at = console_.cursor();
    console_.moveTo(at.row, at.column - columns);
}

}  // namespace

std::optional<SecretText> LineEditor::readLine(int maxLength, bool masked) {
    wipe(typed_);
    Field field(console_, tones_, pane_, maxLength, masked);
    field.start();
    for (;;) {
        Key key = keyboard_.waitKey();
        if (key.kind == Key::Kind::exhausted) {
            return std::nullopt;
        }
        if (key.kind == Key::Kind::interrupt) {
            // Ends the field as Enter would, with "!" for an answer: the run is abandoned.
            field.finish();
            typed_.assign(1, '!');  // assign(1, c): gcc 12 warns wrongly on a literal here
            return SecretText("!");
        }
        if (field.handle(key)) {
            typed_ = field.typedBytes();
            return field.takeText();
        }
    }
}

}  // namespace sx
