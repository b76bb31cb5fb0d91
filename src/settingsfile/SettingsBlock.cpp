/*
 * Turns stored numbers into display text; a value outside the known ones gives an empty string.
 */
#include "settingsfile/SettingsBlock.h"

namespace sx {

std::string popupTextFor(int popupEnabled) {
    switch (popupEnabled) {
        case 1:
            return "Yes";
        // The leading blank makes it as wide as "Yes".
        case 0:
            return " No";
        default:
            return "";
    }
}

std::string clockTextFor(int clockVector) {
    switch (clockVector) {
        case 8:
            return "hard";
        case 28:
            return "soft";
        default:
            return "";
    }
}

}  // namespace sx
