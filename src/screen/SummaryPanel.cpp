#include "screen/SummaryPanel.h"

#include "platform/Cp437.h"
#include "screen/ColourScheme.h"
#include "screen/ScreenLayout.h"

namespace sx {
std::string summaryLabel(const SummaryLabel& label) {
    std::string text(label.text);
    text.resize(label.leaderEnd, cp437::middleDot);
    return label.leaderEnd == layout::summaryValueEnd ? text + " " : text;
}

void SummaryPanel::addSummaryLine(std::string_view label, std::string_view value) {
    if (row_ == 0) {
        row_ = layout::summaryTopRow;
    } else if (++row_ == layout::summaryWrapRow) {
        row_ = layout::summaryTopRow;
        column_ = layout::summaryColumn2;
    }
    console_.moveTo(row_, column_);
    use(console_, colours::summaryLabel);
    console_.print(label);
    if (value.empty()) {
        return;
    }
    console_.moveTo(row_, column_ + layout::summaryValueEnd - static_cast<int>(value.size()));
    use(console_, colours::summaryValue);
    console_.print(value);
}

}  // namespace sx
