#pragma once

#include "platform/Console.h"
#include "platform/Platform.h"
#include "platform/dos/DosFileSystem.h"
#include "platform/dos/DosKeyboard.h"
#include "platform/dos/InterruptHooks.h"
#include "platform/dos/SpeakerTones.h"
#include "platform/dos/VideoScreen.h"

namespace sx::dos {

// The run's platform on DOS and the PC BIOS: the console in text video memory, keys from the
// BIOS or redirected standard input, tones from the speaker, files through DOS. While it lives,
// Ctrl-Break, Ctrl-C and critical errors come to the run; when it ends the last frame stays on
// the screen with the cursor shown where it left it. Before each wait for a key it shows the
// console as it is now and ends the beep asked for since the last wait.
class DosPlatform : private Keyboard {
public:
    DosPlatform() : keyboard_(hooks_) {}
    ~DosPlatform() { screen_.show(console_); }
    DosPlatform(const DosPlatform&) = delete;
    DosPlatform& operator=(const DosPlatform&) = delete;

    Platform platform() { return {console_, *this, tones_, files_}; }

private:
    Key waitKey() override {
        screen_.show(console_);
        tones_.endBeep();
        Key key = keyboard_.nextKey();
        if (key.kind == Key::Kind::interrupt) {
            // DOS may have echoed ^C at the cursor when it saw Ctrl-C: the next frame draws all.
            console_.markAllChanged();
        }
        return key;
    }

    InterruptHooks hooks_;
    Console console_;
    VideoScreen screen_;
    DosKeyboard keyboard_;
    SpeakerTones tones_;
    DosFileSystem files_;
};

}  // namespace sx::dos
