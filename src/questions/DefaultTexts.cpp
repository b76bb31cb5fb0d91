/*
 * Formats stored settings as the texts that prompts show, building times and corners from the same
 * two-digit helper.
 */
#include "questions/DefaultTexts.h"

#include "settingsfile/FieldEncoding.h"

namespace sx {

std::string twoDigitText(int value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string timeText(int seconds) {
    // Minutes are not wrapped into hours, so 3600 gives "60:00".
    return twoDigitText(seconds / 60) + ":" + twoDigitText(seconds % 60);
}

std::string hexText(int value) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string text;
    // Digits come out lowest first and go in at the front: 204 gives C, then 12 gives C. Testing
    // at the end lets 0 give "0".
    do {
        text.insert(text.begin(), hexDigits[value % 16]);
        value /= 16;
    } while (value > 0);
    return text;
}

std::string cornerText(Corner corner) {
    return twoDigitText(corner.row) + ":" + twoDigitText(corner.column);
}

std::string popupText(std::uint8_t popup) {
    switch (popup) {
        case 1:
            return "Yes";
        case 0:
            return " No";
        default:
            return "";
    }
}

std::string clockText(std::uint8_t clockVector) {
    switch (clockVector) {
        case clockVectors::hard:
            return "hard";
        case clockVectors::soft:
            return "soft";
        default:
            return "";
    }
}

}  // namespace sx
