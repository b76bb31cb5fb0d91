#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Keyboard.h"

namespace sx {

// How the terminal sends characters outside ASCII.
enum class InputEncoding : std::uint8_t {
    utf8,        // a UTF-8 locale
    singleByte,  // any other locale: such a byte is a character CP437 cannot name
};

// The key strings of the terminal's description (up arrow, down arrow, keypad Enter), for
// terminals whose keys do not follow the usual escape forms.
struct KeyStrings {
    std::string up;
    std::string down;
    std::string keypadEnter;
};

// The first key in a run of input bytes.
struct DecodedKey {
    std::size_t length = 0;  // bytes used; 0 when more bytes are needed to decide
    std::optional<Key> key;  // empty for input that is dropped: mouse reports, paste marks
};

// How long an ESC may wait for the rest of its sequence before it counts as the Esc key.
inline constexpr std::chrono::milliseconds escapeDelay{50};
// The most bytes of a terminal's string (OSC, DCS, ...) looked at before it is given up.
inline constexpr std::size_t longestControlString = 256;

// Turns terminal input into keys: Enter, Backspace (127 or 8), Esc, Up and Down in both
// cursor forms, keypad keys, characters as CP437 codes with the bytes typed; every other
// escape sequence (function keys, other arrows, Alt combinations) is one extended key that
// is neither Up nor Down. Terminal strings (OSC, DCS, SOS, PM, APC), mouse and focus reports
// and paste marks are dropped.
class KeyDecoder {
public:
    KeyDecoder(InputEncoding encoding, KeyStrings strings)
        : encoding_(encoding), strings_(std::move(strings)) {}

    // Decodes the first key of `bytes` (not empty). `idle` says that no more bytes came within
    // escapeDelay: an unfinished sequence is then decided as it stands, so that a lone ESC is
    // the Esc key; with `idle` the result always uses at least one byte.
    DecodedKey decode(std::string_view bytes, bool idle) const;

    // The extended key that every other escape sequence stands for.
    static constexpr std::uint8_t otherScanCode = 0;

private:
    DecodedKey character(std::string_view bytes, bool idle) const;
    DecodedKey escape(std::string_view bytes, bool idle) const;
    std::optional<DecodedKey> terminalKeyString(std::string_view bytes, bool idle) const;
    DecodedKey controlSequence(std::string_view bytes, bool idle) const;
    DecodedKey singleShift(std::string_view bytes, bool idle) const;
    DecodedKey alt(std::string_view bytes, bool idle) const;

    InputEncoding encoding_;
    KeyStrings strings_;
};

}  // namespace sx
