#pragma once

#include <deque>
#include <string_view>

#include "platform/Keyboard.h"

namespace sx {

// Keys from a script, for tests: never waits. Once the script has run out it answers every
// wait with Key::exhausted().
class MemoryKeyboard : public Keyboard {
public:
    // Each byte becomes one character key; '\r' is Enter, '\b' Backspace, '\x1b' Esc.
    MemoryKeyboard& type(std::string_view text);
    MemoryKeyboard& press(Key key);
    MemoryKeyboard& up() { return press(Key::extended(keys::scanUp)); }
    MemoryKeyboard& down() { return press(Key::extended(keys::scanDown)); }

    Key waitKey() override;
    std::size_t pending() const { return keys_.size(); }
    // Whether a wait found the script empty.
    bool ranOut() const { return ranOut_; }

private:
    std::deque<Key> keys_;
    bool ranOut_ = false;
};

}  // namespace sx
