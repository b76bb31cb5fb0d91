/*
 * Queues scripted keys at the back and hands them out from the front in the same order; a wait on
 * an empty queue is remembered in ranOut_.
 */
#include "platform/MemoryKeyboard.h"

namespace sx {

MemoryKeyboard& MemoryKeyboard::type(std::string_view text) {
    for (char c : text) {
        keys_.push_back(Key::character(static_cast<std::uint8_t>(c)));
    }
    return *this;
}

MemoryKeyboard& MemoryKeyboard::press(Key key) {
    keys_.push_back(std::move(key));
    return *this;
}

Key MemoryKeyboard::waitKey() {
    if (keys_.empty()) {
        ranOut_ = true;
        return Key::exhausted();
    }
    Key key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}  // namespace sx
