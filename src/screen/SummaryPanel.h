#pragma once

#include <string>
#include <string_view>

#include "platform/Console.h"
#include "screen/SummaryLabel.h"

namespace sx {

// The label as it is printed: 40 characters, or leaderEnd.
std::string summaryLabel(const SummaryLabel& label);

// Two columns of settled answers from the summary's top row down to the row above its wrap
// row, filled top to bottom, left to right.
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
