#include "screen/HelpPane.h"

#include "platform/Cp437.h"
#include "screen/ColourScheme.h"
#include "screen/ScreenLayout.h"

namespace sx {
namespace {

// clearHelpPane also blanks the row below the pane.
constexpr int clearedRows = layout::helpRows + 1;

void printAt(Console& console, int row, int column, ColourPair colour, std::string_view text) {
    console.moveTo(row, column);
    use(console, colour);
    console.print(text);
}

}  // namespace

void HelpPane::showHelp(HelpPage page) {
    // Only a view is kept, so the page's lines must outlive their use here.
    page_ = page;
    firstLine_ = 1;
    drawHelpPane();
}

void HelpPane::drawHelpPane() {
    for (int r = 0; r < layout::helpRows; ++r) {
        int row = layout::helpTopRow + r;
        use(console_, colours::helpText);
        blankRow(row);
        printAt(console_, row, layout::helpBarColumn, colours::helpFrame,
                {&cp437::lineVertical, 1});
        auto index = static_cast<std::size_t>(firstLine_ - 1 + r);
        if (index < page_.size()) {
            printAt(console_, row, layout::helpTextColumn, colours::helpText,
                    withNames(page_[index]));
        }
    }
    drawScrollMarks();
}

// Drawn after the text rows, which blanked them, so only the marks that apply are printed.
void HelpPane::drawScrollMarks() {
    bool moreAbove = firstLine_ > 1;
    bool moreBelow = firstLine_ + layout::helpRows - 1 < lineCount();
    if (moreAbove) {
        printAt(console_, layout::helpUpMarkRow, layout::helpArrowColumn, colours::helpArrow,
                {&cp437::arrowUp, 1});
    }
    if (moreAbove || moreBelow) {
        printAt(console_, layout::helpMoreRow, layout::helpMoreColumn, colours::helpFrame, "more");
    }
    if (moreBelow) {
        printAt(console_, layout::helpDownMarkRow, layout::helpArrowColumn, colours::helpArrow,
                {&cp437::arrowDown, 1});
    }
}

// The page and scroll position are kept, so drawHelpPane can bring the same view back.
void HelpPane::clearHelpPane() {
    use(console_, colours::helpText);
    for (int r = 0; r < clearedRows; ++r) {
        blankRow(layout::helpTopRow + r);
    }
}

bool HelpPane::scrollUp() {
    if (firstLine_ <= 1) {
        return false;
    }
    --firstLine_;
    drawHelpPane();
    return true;
}

bool HelpPane::scrollDown() {
    if (firstLine_ + layout::helpRows - 1 >= lineCount()) {
        return false;
    }
    ++firstLine_;
    drawHelpPane();
    return true;
}

void HelpPane::blankRow(int row) {
    console_.moveTo(row, 1);
    // One past the last column, so that column is blanked too.
    console_.advanceTo(Console::columns + 1);
}

int HelpPane::lineCount() const {
    return static_cast<int>(page_.size());
}

}  // namespace sx
