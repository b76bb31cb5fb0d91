/*
 * Cuts long texts at the front, marking the cut with dots.
 */
#include "screen/ShortenedText.h"

namespace sx {

std::string keepingEnd(const std::string& text, std::size_t width) {
    constexpr std::size_t ellipsis = 3;
    if (text.size() <= width) {
        return text;
    }
    // Width 10 keeps 7 characters; below 3 the unsigned subtraction would wrap.
    std::size_t kept = width > ellipsis ? width - ellipsis : 0;
    return "..." + text.substr(text.size() - kept);
}

}  // namespace sx
