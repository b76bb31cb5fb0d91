#pragma once

#include <string>
#include <string_view>

#include "platform/Console.h"

namespace sx {

// The label of a summary line: its text, then a dot leader through column 39 of its half and
// a blank, or only through `leaderEnd` where a long value follows.
struct SummaryLabel {
    std::string_view text;
    std::size_t leaderEnd = 39;
};

// The label as it is printed: 40 characters, or leaderEnd.
std::string summaryLabel(const SummaryLabel& label);

// Two columns of settled answers on rows 4-11, filled top to bottom, left to right.
class SummaryPanel {
public:
    explicit SummaryPanel(Console& console) : console_(console) {}
    void addSummaryLine(std::string_view label, std::string_view value);
    void addSummaryLine(const SummaryLabel& label, std::string_view value) {
        addSummaryLine(summaryLabel(label), value);
    }

private:
    Console& console_;
    int row_ = 0;  // 0 until the first line is shown
    int column_ = 1;
};

}  // namespace sx
