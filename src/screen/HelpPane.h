#pragma once

#include "platform/Console.h"
#include "screen/HelpTable.h"

namespace sx {

// Seven lines of the current help page on rows 15-21, with a bar and "more" marks.
class HelpPane {
public:
    HelpPane(Console& console, const HelpTable& table) : console_(console), table_(table) {}

    // Shows a page from its first line.
    void showHelp(QuestionId page);
    void drawHelpPane();
    // Blanks rows 15-22.
    void clearHelpPane();
    // Scroll by one line and redraw; false (and nothing changes) at the page's end.
    bool scrollUp();
    bool scrollDown();

    QuestionId currentPage() const { return page_; }
    int firstLine() const { return firstLine_; }

private:
    int lineCount() const;
    void blankRow(int row);
    void drawScrollMarks();

    Console& console_;
    const HelpTable& table_;
    QuestionId page_ = QuestionId::fileName;
    int firstLine_ = 1;
};

}  // namespace sx
