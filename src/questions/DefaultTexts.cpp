#include "questions/DefaultTexts.h"

#include <algorithm>

#include "questions/LetterCase.h"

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

std::string choiceText(FieldId field, int value, bool capitalised) {
    const FieldRow& row = fieldRow(field);
    std::string text(choiceWord(row, value));
    if (text.empty()) {
        return text;
    }
    if (capitalised) {
        text[0] = upperCased(text[0]);
    }
    std::size_t width = std::max(row.choice.words[0].size(), row.choice.words[1].size());
    text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace sx
