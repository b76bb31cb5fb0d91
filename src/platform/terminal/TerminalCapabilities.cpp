/*
 * Copies what the renderer and keyboard need from a terminfo entry into plain strings, numbers and
 * flags. Loading makes the entry current, reads it through three helpers that depend on that
 * state, then frees it. Strings lose their padding marks as they are read, so parameters can later
 * be filled in without tputs.
 */
#include "platform/terminal/TerminalCapabilities.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>

namespace sx {
namespace {

// Removes terminfo's padding marks ($<5>, $<2*/>): the terminals this runs on need no delays,
// and the delays would otherwise need tputs, whose output callback carries no context.
std::string withoutPadding(std::string_view capability) {
    std::string out;
    std::size_t i = 0;
    while (i < capability.size()) {
        // In "ab$<5>c" the mark starts at 2 and its '>' is at 5, so copying resumes at 6 and gives
        // "abc". A "$<" with no '>' after it is kept as text.
        std::size_t close = capability.find('>', i);
        if (capability.substr(i, 2) == "$<" && close != std::string_view::npos) {
            i = close + 1;
        } else {
            out.push_back(capability[i++]);
        }
    }
    return out;
}

std::string stringCapability(const char* name) {
    const char* value = tigetstr(name);
    // tigetstr returns null for an absent capability and -1 for a name that is no string
    // capability; neither may be read as text.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return {};
    }
    return withoutPadding(value);
}

bool flagCapability(const char* name) {
    return tigetflag(name) > 0;
}

void loadCursorMoves(TerminalCapabilities& caps) {
    caps.cursorAddress = stringCapability("cup");
    caps.cursorLeft = stringCapability("cub1");
    caps.cursorLeftBy = stringCapability("cub");
    caps.cursorRight = stringCapability("cuf1");
    caps.cursorRightBy = stringCapability("cuf");
    caps.columnAddress = stringCapability("hpa");
    caps.carriageReturn = stringCapability("cr");
    caps.cursorDown = stringCapability("cud1");
    caps.scrollForward = stringCapability("ind");
}

void loadAttributes(TerminalCapabilities& caps) {
    caps.eraseCharacters = stringCapability("ech");
    caps.clearScreen = stringCapability("clear");
    caps.eraseBelow = stringCapability("ed");
    caps.attributesOff = stringCapability("sgr0");
    caps.foreground = stringCapability("setaf");
    caps.background = stringCapability("setab");
    caps.bold = stringCapability("bold");
    caps.reverse = stringCapability("rev");
    caps.lineDrawingOn = stringCapability("smacs");
    caps.lineDrawingOff = stringCapability("rmacs");
    caps.lineDrawingEnable = stringCapability("enacs");
    caps.lineDrawingMap = stringCapability("acsc");
    // Colour needs both strings. If they exist without a count, tigetnum returns a negative
    // number, which is stored as it is.
    caps.colours = caps.foreground.empty() || caps.background.empty() ? 0 : tigetnum("colors");
}

void loadModes(TerminalCapabilities& caps) {
    caps.cursorInvisible = stringCapability("civis");
    caps.cursorNormal = stringCapability("cnorm");
    caps.keypadOn = stringCapability("smkx");
    caps.keypadOff = stringCapability("rmkx");
    caps.audibleBell = stringCapability("bel");
    // Matched to the members of KeyStrings by position: up, down, enter.
    caps.keys = {stringCapability("kcuu1"), stringCapability("kcud1"), stringCapability("kent")};
    caps.backColourErase = flagCapability("bce");
    caps.autoMargins = flagCapability("am");
    caps.lateWrap = flagCapability("xenl");
}

}  // namespace

TerminalCapabilities TerminalCapabilities::load(const char* terminalType, int fd) {
    int status = 0;
    // Passing a status pointer makes setupterm return on failure instead of printing a message and
    // exiting.
    if (setupterm(terminalType, fd, &status) != OK) {
        const char* name = terminalType != nullptr ? terminalType : std::getenv("TERM");
        if (name == nullptr || *name == '\0') {
            throw TerminalError("TERM is not set, so the terminal's type is not known");
        }
        throw TerminalError("the terminal type '" + std::string(name) + "' is not known");
    }
    TerminalCapabilities caps;
    loadCursorMoves(caps);
    loadAttributes(caps);
    loadModes(caps);
    // Must follow the three loads, which read the current entry, and precedes the check below so
    // that a throw does not leak it.
    del_curterm(cur_term);
    if (caps.cursorAddress.empty()) {
        throw TerminalError("the terminal cannot place the cursor");
    }
    return caps;
}

std::string expand(const std::string& capability, int first, int second) {
    if (capability.empty()) {
        return {};
    }
    // tiparm's result lies in a buffer it reuses, hence the copy. Parameters count from 0: for
    // cup, 4 and 9 mean row 5, column 10.
    const char* filled = tiparm(capability.c_str(), first, second);
    return filled != nullptr ? std::string(filled) : std::string();
}

}  // namespace sx
