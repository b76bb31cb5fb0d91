#include "screen/SummaryPanel.h"

#include <array>

#include "platform/Cp437.h"
#include "screen/ColourScheme.h"
#include "screen/ScreenLayout.h"

namespace sx {
namespace {

constexpr std::array<std::string_view, 13> labelTexts = {
    "  Patching",
    "  Keyboard Timeout Value",
    "  Unlock Password",
    "  Timeout Warning Value",
    "    Warning Beep Duration",
    "  Pop up 'Keyboard Locked' Msg",
    "    Row:Col For Pop up Window",
    "  Screen Blank Timeout Value",
    "  Lockout Alert Beep Duration",
    "  HotKey Attention Sequence",
    "  Maximum Locked/Idle Value",
    "  Multiplex Interrupt Number",
    "  System Clock Interrupt",
};

}  // namespace

std::string summaryLabel(SummaryItem item) {
    std::string label(labelTexts[static_cast<std::size_t>(item)]);
    if (item == SummaryItem::password) {
        label.resize(25, cp437::middleDot);
        return label;
    }
    label.resize(39, cp437::middleDot);
    return label + " ";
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
    console_.moveTo(row_, column_ + 39 - static_cast<int>(value.size()));
    use(console_, colours::summaryValue);
    console_.print(value);
}

}  // namespace sx
