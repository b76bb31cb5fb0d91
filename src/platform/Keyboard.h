#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace sx {

// One key press: an ordinary character (a CP437 code) or an extended key (its scan code).
// `typed` holds the bytes the user actually typed for a character (its UTF-8 form on a
// terminal), so that a file name is opened with exactly those bytes.
struct Key {
    enum class Kind : std::uint8_t { character, extended, interrupt, exhausted };
    Kind kind = Kind::character;
    std::uint8_t code = 0;
    std::string typed;

    static Key character(std::uint8_t code) {
        return {Kind::character, code, std::string(1, static_cast<char>(code))};
    }
    static Key character(std::uint8_t code, std::string typed) {
        return {Kind::character, code, std::move(typed)};
    }
    static Key extended(std::uint8_t scanCode) { return {Kind::extended, scanCode, {}}; }
    // The user asked to abandon the run from outside the field (a terminal signal).
    static Key interrupt() { return {Kind::interrupt, 0, {}}; }
    // The keyboard will never give another key (a script that ran out): the run ends at once
    // and draws nothing more.
    static Key exhausted() { return {Kind::exhausted, 0, {}}; }
};

namespace keys {
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t escape = 27;
inline constexpr std::uint8_t scanUp = 72;
inline constexpr std::uint8_t scanDown = 80;
}  // namespace keys

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Waits until a key arrives and returns it.
    virtual Key waitKey() = 0;
};

}  // namespace sx
