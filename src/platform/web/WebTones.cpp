#include "platform/web/WebTones.h"

#include <emscripten.h>

namespace sx::web {
namespace {

// clang-format off
EM_JS(void, page_tone, (int hertz, int ticks), {
    Module.page.tone(hertz, ticks);
});
// clang-format on

}  // namespace

void WebTones::tone(int hertz, int ticks) {
    page_tone(hertz, ticks);
}

}  // namespace sx::web
