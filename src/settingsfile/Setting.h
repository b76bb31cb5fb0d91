#pragma once

#include <utility>

namespace sx {

// One setting of the block: its value and whether the run changed it.
template <typename T>
struct Setting {
    T value{};
    bool changed = false;

    // Takes a new value from an accepted answer; it is written at the end of the run.
    void change(T to) {
        value = std::move(to);
        changed = true;
    }
};

}  // namespace sx
