#include "platform/terminal/TerminalPlatform.h"

#include <langinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <thread>

namespace sx {
namespace {

bool utf8Locale() {
    return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

// The terminal's description, without its colours when the user asks for none (NO_COLOR set
// and not empty): the screen is then drawn as on a terminal that has no colour.
TerminalCapabilities terminalCapabilities() {
    TerminalCapabilities caps = TerminalCapabilities::load(nullptr, STDOUT_FILENO);
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour != nullptr && *noColour != '\0') {
        caps.colours = 0;
        caps.foreground.clear();
        caps.background.clear();
    }
    return caps;
}

}  // namespace

TerminalPlatform::TerminalPlatform()
    : caps_(terminalCapabilities()),
      session_(STDIN_FILENO, STDOUT_FILENO, caps_, signals_),
      renderer_(caps_, utf8Locale() ? GlyphSet::unicode : GlyphSet::lineDrawing),
      bell_(renderer_),
      tones_(
          virtualConsoleSpeaker(STDOUT_FILENO),
          [](std::chrono::microseconds duration) { std::this_thread::sleep_for(duration); }, bell_),
      keyboard_(
          console_, renderer_, session_, signals_,
          KeyDecoder(utf8Locale() ? InputEncoding::utf8 : InputEncoding::singleByte, caps_.keys)) {
    TerminalSize size = session_.measure();
    renderer_.resize(size.rows, size.columns);
}

TerminalPlatform::~TerminalPlatform() {
    session_.restore(renderer_.finalFrame(console_));
}

Key TerminalPlatform::waitKey() {
    bell_.endBeep();
    for (;;) {
        if (keyboard_.takeInterruption()) {
            return Key::interrupt();
        }
        show();
        if (std::optional<Key> key = keyboard_.takeKey()) {
            return *key;
        }
        keyboard_.waitForInput();
    }
}

void TerminalPlatform::show() {
    // A crash from the moment the frame shows leaves the cursor below it.
    std::string frame = renderer_.frame(console_);
    session_.setCrashCursor(renderer_.moveBelowContent());
    session_.write(frame);
}

}  // namespace sx
