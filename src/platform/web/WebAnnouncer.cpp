/*
 * Converts CP437 text to Unicode and hands it to the page's JavaScript object through two small
 * EM_JS bridges.
 */
#include "platform/web/WebAnnouncer.h"

#include <emscripten.h>

namespace sx::web {
namespace {

// clang-format off
EM_JS(void, page_asking, (int secret, const char* question, const char* help), {
    Module.page.asking(UTF8ToString(question), UTF8ToString(help), secret !== 0);
});

EM_JS(void, page_alert, (const char* text), {
    Module.page.alert(UTF8ToString(text));
});
// clang-format on

}  // namespace

void WebAnnouncer::asking(Asking kind, std::string_view question, std::string_view help) {
    // The converted strings are temporaries that live until the call returns; the bridge copies
    // them with UTF8ToString before that.
    page_asking(kind == Asking::passwordStep ? 1 : 0, unicode(question).c_str(),
                unicode(help).c_str());
}

void WebAnnouncer::alert(std::string_view text) {
    page_alert(unicode(text).c_str());
}

std::string WebAnnouncer::unicode(std::string_view cp437) const {
    std::string text;
    for (char c : cp437) {
        // The cast keeps codes from 128 up from turning negative where char is signed: 0x82 must
        // look up 130, not -126.
        text += glyphs_.glyph(static_cast<std::uint8_t>(c)).bytes;
    }
    return text;
}

}  // namespace sx::web
