#include "platform/web/WebKeyboard.h"

#include <emscripten.h>

#include <string>

#include "platform/GlyphTable.h"
#include "platform/Utf8.h"

namespace sx::web {
namespace {

// clang-format off
EM_ASYNC_JS(int, page_next_key, (), {
    return await Module.page.nextKey();
});
// clang-format on

}  // namespace

Key keyFromPage(int pageKey) {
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

Key WebKeyboard::waitKey() {
    return keyFromPage(page_next_key());
}

}  // namespace sx::web
