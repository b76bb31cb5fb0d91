#include "questions/DefaultTexts.h"

namespace sx {

std::string twoDigitText(int value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string timeText(int seconds) {
    return twoDigitText(seconds / 60) + ":" + twoDigitText(seconds % 60);
}

std::string hexText(int value) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), hexDigits[value % 16]);
        value /= 16;
    } while (value > 0);
    return text;
}

std::string cornerText(int row, int column) {
    return twoDigitText(row) + ":" + twoDigitText(column);
}

}  // namespace sx
