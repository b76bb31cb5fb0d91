#pragma once

#include "platform/Console.h"
#include "screen/HelpPage.h"

namespace sx {

// Seven lines of the current help page from the help pane's top row, with a bar and "more"
// marks.
class HelpPane {
public:
    explicit HelpPane(Console& console) : console_(console) {}

    // Shows a page from its first line.
    void showHelp(HelpPage page);
    void drawHelpPane();
    // Blanks the pane and the row below it.
    void clearHelpPane();
    // Scroll by one line and redraw; false (and nothing changes) at the page's end.
    bool scrollUp();
    bool scrollDown();

    HelpPage currentPage() const { return page_; }
    int firstLine() const { return firstLine_; }

private:
    int lineCount() const;
    void blankRow(int row);
    void drawScrollMarks();

    Console& console_;
    HelpPage page_;
    int firstLine_ = 1;
};

}  // namespace sx
