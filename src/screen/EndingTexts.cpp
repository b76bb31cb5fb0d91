#include "screen/EndingTexts.h"

#include <array>
#include <string>

#include "screen/ColourScheme.h"
#include "screen/Names.h"
#include "screen/ScreenLayout.h"
#include "screen/ShortenedText.h"

namespace sx {

void clearPromptRow(Console& console) {
    console.moveTo(layout::promptRow, 1);
    use(console, colours::prompt);
    console.print(std::string(Console::columns, ' '));
}

void showClosingText(Console& console, HelpPane& pane) {
    const std::string p(productName);
    const std::array<std::string, 7> lines = {
        "  The parameters you entered above are now in effect for the " + p,
        "program file you specified.  If " + p + " is already loaded, you'll need to",
        "remove it from memory using the 'u' command (" + p + " u).  Then simply issue",
        "the " + p + " command again and the new parameters will take effect.",
        "REMEMBER, " + p + " can only be safely removed if it's the LAST resident",
        "program loaded.  If " + p + " is NOT the last TSR loaded, then you must",
        "remove it using commonly found TSR mamagement utilities or reboot.",
    };
    // Must come first: it blanks rows 15 to 22 and leaves the help colour selected, while the
    // seven lines go on rows 15 to 21.
    pane.clearHelpPane();
    use(console, colours::closing);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        console.moveTo(layout::closingRow + static_cast<int>(i), layout::closingColumn);
        console.print(lines[i], true);
    }
    console.moveTo(layout::endLineRow, 1);
    console.print("  End " + std::string(utilityName) + ".");
}

void showAbandonLine(Console& console, HelpPane& pane) {
    pane.clearHelpPane();
    use(console, colours::error);
    console.moveTo(layout::endLineRow, 1);
    console.print(std::string(utilityName) + " aborted!  " + std::string(productName) +
                  " program file unchanged.");
}

namespace {

constexpr std::string_view keyPrompt = "Hit any key to return to system";

// The place in `room` columns; a shortened one that begins inside a word, with `wholeWords`,
// begins at the next blank instead.
std::string fittedPlace(const std::string& place, std::size_t room, bool wholeWords) {
    std::string fitted = keepingEnd(place, room);
    constexpr std::size_t ellipsis = 3;
    // An uncut place, or one cut down to the bare dots, has no partial word to drop.
    if (!wholeWords || fitted == place || fitted.size() <= ellipsis) {
        return fitted;
    }
    std::size_t start = place.size() - (fitted.size() - ellipsis);
    std::size_t blank = fitted.find(' ', ellipsis);
    // With room for 12, "file not written" is first cut to "...t written"; the character before
    // the cut is the "o" of "not", so the piece up to the next blank goes and "... written"
    // remains. Without a later blank the cut word stays.
    if (place[start - 1] != ' ' && blank != std::string::npos) {
        fitted = "..." + fitted.substr(blank);
    }
    return fitted;
}

}  // namespace

void showFatalReport(Console& console, const std::string& cause, const std::string& place,
                     bool wholeWords) {
    auto room = static_cast<std::size_t>(Console::columns - 1);
    room = room > cause.size() ? room - cause.size() : 0;
    std::string message = cause + " " + fittedPlace(place, room, wholeWords);
    use(console, colours::error);
    console.moveTo(layout::fatalReportRow, 1);
    console.print(std::string(Console::columns, ' '));
    console.moveTo(layout::fatalReportRow, 1);
    console.print(message, true);
    console.print(std::string(Console::columns, ' '));
    console.moveTo(layout::keyPromptRow, 1);
    console.print(keyPrompt);
}

std::string fatalReportText(const std::string& cause, const std::string& place) {
    return cause + " " + place + ". " + std::string(keyPrompt);
}

}  // namespace sx
