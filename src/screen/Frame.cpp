#include "screen/Frame.h"

#include <string>

#include "platform/Cp437.h"
#include "screen/ColourScheme.h"
#include "screen/Names.h"
#include "screen/ScreenLayout.h"
#include "settingsfile/BlockLayout.h"

namespace sx {
namespace {

// Centred; when the free space is odd the banner starts in the even one of the two columns.
int bannerColumn(int length) {
    int column = (Console::columns - length) / 2 + 1;
    // With 80 columns the 31-character banner leaves 49 free; 49 / 2 + 1 gives 25, which is odd,
    // so it starts in column 26.
    if ((Console::columns - length) % 2 != 0 && column % 2 != 0) {
        ++column;
    }
    return column;
}

void drawTitleRow(Console& console) {
    console.moveTo(layout::titleRow, 1);
    use(console, colours::titleRule);
    console.print(std::string(1, cp437::arrowLeft) +
                  std::string(Console::columns - 2, cp437::lineHorizontal) +
                  std::string(1, cp437::arrowRight));
    use(console, colours::titleText);
    console.moveTo(layout::titleRow, layout::titleNameColumn);
    console.print(std::string(utilityName) + " <" + std::string(utilityVersionDate) + ">");
    console.moveTo(layout::titleRow, layout::titleProductColumn);
    console.print("Configuration Utility for " + std::string(productName));
}

}  // namespace

void drawFrame(Console& console) {
    drawTitleRow(console);
    console.moveTo(layout::bannerRow, bannerColumn(static_cast<int>(bannerText.size())));
    use(console, colours::banner);
    console.print(bannerText);
    console.moveTo(layout::separatorRow, 1);
    use(console, colours::separator);
    console.print(std::string(Console::columns, cp437::lineHorizontal));
}

}  // namespace sx
