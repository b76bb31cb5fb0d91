#include "screen/FileQuestion.h"

#include <string>

#include "platform/Cp437.h"
#include "screen/ColourScheme.h"
#include "screen/Names.h"
#include "screen/ScreenLayout.h"

namespace sx {
namespace {

void blankRow(Console& console, int row) {
    console.moveTo(row, 1);
    use(console, colours::prompt);
    console.print(std::string(Console::columns, ' '));
}

}  // namespace

std::string fileQuestionText(std::string_view defaultName) {
    return "Copy of " + std::string(productName) + " to patch? (" + std::string(defaultName) + ")";
}

void drawFileQuestion(Console& console, std::string_view defaultName) {
    console.moveTo(layout::fileQuestionRow, 1);
    use(console, colours::prompt);
    console.print("  Copy of " + std::string(productName) + " to patch?  (");
    use(console, colours::defaultValue);
    console.print(defaultName);
    use(console, colours::prompt);
    console.print(")");
    // The arrow goes in column 10, so printing it leaves the cursor in column 11, where the answer
    // starts.
    console.moveTo(layout::promptRow, layout::fileNameColumn - 1);
    console.print(std::string(1, cp437::arrowRight));
    use(console, colours::input);
}

void clearFileQuestion(Console& console) {
    blankRow(console, layout::fileQuestionRow);
    blankRow(console, layout::promptRow);
}

}  // namespace sx
