/*
 * Turns the page's integer key codes into Key values, testing negative codes before positive ones.
 */
#include "platform/web/PageKey.h"

#include <string>

#include "platform/GlyphTable.h"
#include "platform/Utf8.h"

namespace sx::web {

Key keyFromPage(int pageKey) {
    // This test comes first: the negative branch would turn -256 into 256, which an eight-bit
    // value holds as 0.
    if (pageKey == pageInterrupt) {
        return Key::interrupt();
    }
    if (pageKey < 0) {
        return Key::extended(static_cast<std::uint8_t>(-pageKey));
    }
    if (pageKey == keys::enter || pageKey == keys::backspace || pageKey == keys::escape) {
        return Key::character(static_cast<std::uint8_t>(pageKey));
    }
    std::string typed;
    appendUtf8(typed, static_cast<char32_t>(pageKey));
    return Key::character(cp437Of(static_cast<char32_t>(pageKey)), typed);
}

}  // namespace sx::web
