#pragma once

namespace sx {

// The top left corner of the pop-up window (1-based row and column).
struct Corner {
    int row = 0;
    int column = 0;
    bool operator==(const Corner&) const = default;
};

}  // namespace sx
