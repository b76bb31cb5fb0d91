#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/Keyboard.h"

namespace sx {

// Thrown when a scripted run asks for a key that the script does not have.
class KeysExhausted : public std::runtime_error {
public:
    KeysExhausted()
        : std::runtime_error("the scripted keys ran out while the program waited for a key") {}
};

// Keys from a script, for tests: never waits.
class MemoryKeyboard : public Keyboard {
public:
    // Each byte becomes one character key; '\r' is Enter, '\b' Backspace, '\x1b' Esc.
    MemoryKeyboard& type(std::string_view text);
    MemoryKeyboard& press(Key key);
    MemoryKeyboard& up() { return press(Key::extended(keys::scanUp)); }
    MemoryKeyboard& down() { return press(Key::extended(keys::scanDown)); }

    Key waitKey() override;
    std::size_t pending() const { return keys_.size(); }

private:
    std::deque<Key> keys_;
};

}  // namespace sx
