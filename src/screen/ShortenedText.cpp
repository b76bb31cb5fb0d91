#include "screen/ShortenedText.h"

namespace sx {

std::string keepingEnd(std::string_view text, std::size_t width) {
    constexpr std::string_view ellipsis = "...";
    if (text.size() <= width) {
        return std::string(text);
    }
    std::size_t kept = width > ellipsis.size() ? width - ellipsis.size() : 0;
    return std::string(ellipsis) + std::string(text.substr(text.size() - kept));
}

}  // namespace sx
