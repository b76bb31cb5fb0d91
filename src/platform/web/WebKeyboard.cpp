#include "platform/web/WebKeyboard.h"

#include <emscripten.h>

#include "platform/web/PageKey.h"

namespace sx::web {
namespace {

// clang-format off
EM_ASYNC_JS(int, page_next_key, (), {
    return await Module.page.nextKey();
});
// clang-format on

}  // namespace

Key WebKeyboard::waitKey() {
    return keyFromPage(page_next_key());
}

}  // namespace sx::web
