#include "platform/terminal/KeyDecoder.h"

#include <algorithm>

#include "platform/GlyphTable.h"
#include "platform/Utf8.h"

namespace sx {
namespace {

constexpr char esc = '\x1b';
constexpr char del = '\x7f';
constexpr char can = '\x18';
constexpr char sub = '\x1a';

DecodedKey needMore() {
    return {};
}
DecodedKey take(std::size_t length, Key key) {
    return {length, std::move(key)};
}
DecodedKey drop(std::size_t length) {
    return {length, std::nullopt};
}
DecodedKey other(std::size_t length) {
    return take(length, Key::extended(KeyDecoder::otherScanCode));
}
// What is there so far when the rest will not come, else a wait for more.
DecodedKey unfinished(std::string_view bytes, bool idle) {
    return idle ? other(bytes.size()) : needMore();
}

// ESC and this letter open a string that ends with ST or BEL: OSC, DCS, SOS, PM, APC.
bool opensControlString(char c) {
    return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_';
}

bool isParameterByte(char c) {
    return c >= 0x30 && c <= 0x3F;
}
bool isIntermediateByte(char c) {
    return c >= 0x20 && c <= 0x2F;
}
bool isFinalByte(char c) {
    return c >= 0x40 && c <= 0x7E;
}

// Keys of the numeric keypad in application mode: ESC O and one of these letters.
std::optional<Key> keypadKey(char letter) {
    if (letter == 'M') {
        return Key::character(keys::enter);
    }
    constexpr std::string_view letters = "jklmnopqrstuvwxyX";
    constexpr std::string_view typed = "*+,-./0123456789=";
    std::size_t at = letters.find(letter);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return Key::character(static_cast<std::uint8_t>(typed[at]));
}

// A complete control sequence ESC [ parameters final.
DecodedKey controlSequenceKey(std::string_view parameters, char final, std::size_t length) {
    if (parameters.empty() && final == 'A') {
        return take(length, Key::extended(keys::scanUp));
    }
    if (parameters.empty() && final == 'B') {
        return take(length, Key::extended(keys::scanDown));
    }
    bool pasteMark = final == '~' && (parameters == "200" || parameters == "201");
    bool mouseReport = final == 'M' || (final == 'm' && parameters.starts_with('<'));
    bool focusReport = parameters.empty() && (final == 'I' || final == 'O');
    if (pasteMark || mouseReport || focusReport) {
        return drop(length);
    }
    return other(length);
}

// A terminal's string (a late reply to a colour query, say) up to ST or BEL, dropped whole; CAN
// and SUB cancel it, and an ESC not followed by a backslash breaks it off and starts a key of
// its own. It is given up once it runs to longestControlString bytes, or when the rest does
// not come within the escape delay: then ESC and the letter alone are the Alt key they would
// be, so that a quickly typed Esc and ] cannot swallow the keys typed after them.
DecodedKey controlString(std::string_view bytes, bool idle) {
    std::size_t end = std::min(bytes.size(), longestControlString);
    for (std::size_t i = 2; i < end; ++i) {
        char c = bytes[i];
        if (c == '\a' || c == can || c == sub) {
            return drop(i + 1);
        }
        if (c == esc && i + 1 < bytes.size()) {
            return drop(bytes[i + 1] == '\\' ? i + 2 : i);
        }
    }
    if (bytes.size() >= longestControlString) {
        return drop(longestControlString);
    }
    if (!idle) {
        return needMore();
    }
    return bytes.size() == 2 ? other(2) : drop(bytes.size());
}

}  // namespace

DecodedKey KeyDecoder::decode(std::string_view bytes, bool idle) const {
    char first = bytes.front();
    if (first == esc) {
        return escape(bytes, idle);
    }
    if (first == del || first == '\b') {
        return take(1, Key::character(keys::backspace));
    }
    return character(bytes, idle);
}

DecodedKey KeyDecoder::character(std::string_view bytes, bool idle) const {
    auto first = static_cast<unsigned char>(bytes.front());
    if (first < 0x80) {
        return take(1, Key::character(first));
    }
    Utf8Char c = encoding_ == InputEncoding::utf8 ? decodeUtf8(bytes) : Utf8Char{};
    if (c.status == Utf8Char::Status::incomplete && !idle) {
        return needMore();
    }
    if (c.status != Utf8Char::Status::complete) {
        return take(1, Key::character(standInCode, std::string(bytes.substr(0, 1))));
    }
    return take(c.length,
                Key::character(cp437Of(c.codePoint), std::string(bytes.substr(0, c.length))));
}

DecodedKey KeyDecoder::escape(std::string_view bytes, bool idle) const {
    if (std::optional<DecodedKey> known = terminalKeyString(bytes, idle)) {
        return *known;
    }
    if (bytes.size() == 1) {
        return idle ? take(1, Key::character(keys::escape)) : needMore();
    }
    if (opensControlString(bytes[1])) {
        return controlString(bytes, idle);
    }
    switch (bytes[1]) {
        case '[':
            return controlSequence(bytes, idle);
        case 'O':
            return singleShift(bytes, idle);
        default:
            return alt(bytes, idle);
    }
}

// The terminal description's own strings for Up, Down and keypad Enter come first.
std::optional<DecodedKey> KeyDecoder::terminalKeyString(std::string_view bytes, bool idle) const {
    struct KnownString {
        const std::string& string;
        Key key;
    };
    const KnownString known[] = {{strings_.up, Key::extended(keys::scanUp)},
                                 {strings_.down, Key::extended(keys::scanDown)},
                                 {strings_.keypadEnter, Key::character(keys::enter)}};
    for (const auto& [string, key] : known) {
        if (string.size() < 2 || string.front() != esc) {
            continue;
        }
        if (bytes.starts_with(string)) {
            return take(string.size(), key);
        }
        if (!idle && std::string_view(string).starts_with(bytes)) {
            return needMore();
        }
    }
    return std::nullopt;
}

// ESC [ parameters intermediates final; ESC [ [ letter (a console's function keys); ESC [ M
// and three raw bytes (a mouse report).
DecodedKey KeyDecoder::controlSequence(std::string_view bytes, bool idle) const {
    constexpr std::size_t start = 2;
    if (bytes.size() > start && (bytes[start] == '[' || bytes[start] == 'M')) {
        std::size_t length = bytes[start] == '[' ? 4 : 6;
        if (bytes.size() < length) {
            return idle ? drop(bytes.size()) : needMore();
        }
        return bytes[start] == '[' ? other(length) : drop(length);
    }
    std::size_t i = start;
    while (i < bytes.size() && isParameterByte(bytes[i])) {
        ++i;
    }
    std::string_view parameters = bytes.substr(start, i - start);
    // '$' ends the shifted keys of some terminals; elsewhere it is an intermediate byte.
    if (i < bytes.size() && bytes[i] == '$' && !parameters.empty()) {
        return other(i + 1);
    }
    while (i < bytes.size() && isIntermediateByte(bytes[i])) {
        ++i;
    }
    if (i == bytes.size()) {
        return unfinished(bytes, idle);
    }
    if (!isFinalByte(bytes[i])) {
        return other(i);  // broken off: the byte that broke it is a key of its own
    }
    return controlSequenceKey(parameters, bytes[i], i + 1);
}

// ESC O letter: the application cursor keys, the keypad, the first function keys.
DecodedKey KeyDecoder::singleShift(std::string_view bytes, bool idle) const {
    std::size_t i = 2;
    while (i < bytes.size() && isParameterByte(bytes[i])) {
        ++i;
    }
    if (i == bytes.size()) {
        return unfinished(bytes, idle);
    }
    char letter = bytes[i];
    if (i == 2 && (letter == 'A' || letter == 'B')) {
        return take(3, Key::extended(letter == 'A' ? keys::scanUp : keys::scanDown));
    }
    if (std::optional<Key> keypad = i == 2 ? keypadKey(letter) : std::nullopt) {
        return take(3, *keypad);
    }
    return isFinalByte(letter) ? other(i + 1) : other(i);
}

// ESC and a key: a key pressed with Alt.
DecodedKey KeyDecoder::alt(std::string_view bytes, bool idle) const {
    std::string_view rest = bytes.substr(1);
    DecodedKey inner = rest.front() == esc ? escape(rest, idle) : character(rest, idle);
    if (inner.length == 0) {
        return needMore();
    }
    return other(1 + inner.length);
}

}  // namespace sx
