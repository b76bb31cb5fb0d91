#pragma once

#include "platform/Console.h"
#include "platform/Platform.h"
#include "platform/web/PageFolder.h"
#include "platform/web/WebAnnouncer.h"
#include "platform/web/WebKeyboard.h"
#include "platform/web/WebScreen.h"
#include "platform/web/WebTones.h"

namespace sx::web {

// A run's platform in the page: the console in #screen, keys from the page's queue, tones as
// the page's square waves, files from the page's folder, announcements to the page's
// accessible field and live regions. Before each wait for a key it shows the console as it is
// now.
class WebPlatform : private Keyboard {
public:
    explicit WebPlatform(PageFolder& folder) : folder_(folder) {}

    Platform platform() { return {console_, *this, tones_, folder_, Announcements(&announcer_)}; }
    // Shows the console as the run left it.
    void show() { screen_.show(console_); }

private:
    Key waitKey() override {
        screen_.show(console_);
        return keyboard_.waitKey();
    }

    Console console_;
    WebScreen screen_;
    WebKeyboard keyboard_;
    WebTones tones_;
    WebAnnouncer announcer_;
    PageFolder& folder_;
};

}  // namespace sx::web
