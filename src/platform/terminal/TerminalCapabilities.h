#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/terminal/KeyDecoder.h"

namespace sx {

// The terminal cannot be used: unknown type, no cursor addressing, not a terminal.
class TerminalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the terminal's description (terminfo) says it can do. Strings are empty where the
// terminal lacks the capability; parameterised ones are filled in by `expand`.
struct TerminalCapabilities {
    std::string cursorAddress;      // cup
    std::string cursorLeft;         // cub1
    std::string cursorLeftBy;       // cub
    std::string cursorRight;        // cuf1
    std::string cursorRightBy;      // cuf
    std::string columnAddress;      // hpa
    std::string carriageReturn;     // cr
    std::string cursorDown;         // cud1
    std::string scrollForward;      // ind
    std::string eraseCharacters;    // ech
    std::string clearScreen;        // clear
    std::string eraseBelow;         // ed: from the cursor to the end of the screen
    std::string attributesOff;      // sgr0
    std::string foreground;         // setaf
    std::string background;         // setab
    std::string bold;               // bold
    std::string reverse;            // rev
    std::string cursorInvisible;    // civis
    std::string cursorNormal;       // cnorm
    std::string keypadOn;           // smkx
    std::string keypadOff;          // rmkx
    std::string audibleBell;        // bel
    std::string lineDrawingOn;      // smacs
    std::string lineDrawingOff;     // rmacs
    std::string lineDrawingEnable;  // enacs
    std::string lineDrawingMap;     // acsc
    KeyStrings keys;                // kcuu1, kcud1, kent
    int colours = 0;                // colors
    bool backColourErase = false;   // bce: erasing paints the current background
    bool autoMargins = false;       // am
    bool lateWrap = false;  // xenl: the wrap after the last column waits for the next character

    bool hasLineDrawing() const {
        return !lineDrawingMap.empty() && !lineDrawingOn.empty() && !lineDrawingOff.empty();
    }

    // The description of the named terminal type (empty: $TERM). Throws TerminalError when
    // it is unknown or cannot address the cursor.
    static TerminalCapabilities load(const char* terminalType, int fd);
};

// A capability with its parameters filled in, without padding delays.
std::string expand(const std::string& capability, int first, int second = 0);

}  // namespace sx
