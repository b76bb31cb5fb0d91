#pragma once

#include "platform/Console.h"
#include "platform/Platform.h"
#include "platform/terminal/PosixFileSystem.h"
#include "platform/terminal/TerminalBell.h"
#include "platform/terminal/TerminalCapabilities.h"
#include "platform/terminal/TerminalKeyboard.h"
#include "platform/terminal/TerminalRenderer.h"
#include "platform/terminal/TerminalSession.h"
#include "platform/terminal/TerminalSignals.h"
#include "platform/terminal/VirtualConsoleTones.h"

namespace sx {

// The run's platform on the terminal of standard input and output, as $TERM describes it and
// the locale's character set allows. While it lives the terminal is in the run's modes; when
// it ends the last screen stays visible with the cursor below it and the modes are restored.
// Before each wait for a key it shows the console as it is now. Throws TerminalError when the
// terminal cannot be used.
class TerminalPlatform : private Keyboard {
public:
    TerminalPlatform();
    ~TerminalPlatform();
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;

    Platform platform() { return {console_, *this, tones_, files_}; }

private:
    // Ends the beep, then shows the console and waits until a key or an interruption comes.
    Key waitKey() override;
    // Writes what changed on the console to the terminal.
    void show();

    TerminalCapabilities caps_;
    TerminalSignals signals_;
    TerminalSession session_;
    Console console_;
    TerminalRenderer renderer_;
    TerminalBell bell_;
    VirtualConsoleTones tones_;  // real tones on a virtual console, else the bell
    TerminalKeyboard keyboard_;
    PosixFileSystem files_;
};

}  // namespace sx
