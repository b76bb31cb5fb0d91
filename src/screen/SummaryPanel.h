#pragma once

#include <string>
#include <string_view>

#include "platform/Console.h"

namespace sx {

// The settings that the summary panel can list, in the order of a full run.
enum class SummaryItem {
    patching,
    lockTimeout,
    password,
    warnTime,
    warnBeep,
    popup,
    popupPos,
    blankTime,
    alertBeep,
    hotkey,
    idleTime,
    multiplex,
    clock,
};

// The label of an item with its dot leader (40 characters; the password's 25).
std::string summaryLabel(SummaryItem item);

// Two columns of settled answers on rows 4-11, filled top to bottom, left to right.
class SummaryPanel {
public:
    explicit SummaryPanel(Console& console) : console_(console) {}
    void addSummaryLine(std::string_view label, std::string_view value);
    void addSummaryLine(SummaryItem item, std::string_view value) {
        addSummaryLine(summaryLabel(item), value);
    }

private:
    Console& console_;
    int row_ = 0;  // 0 until the first line is shown
    int column_ = 1;
};

}  // namespace sx
