#pragma once

#include <cstddef>
#include <string_view>

#include "screen/ScreenLayout.h"

namespace sx {

// The label of a summary line: its text, then a dot leader through column 39 of its half and
// a blank, or only through `leaderEnd` where a long value follows.
struct SummaryLabel {
    std::string_view text;
    std::size_t leaderEnd = layout::summaryValueEnd;
};

}  // namespace sx
