#pragma once

#include <optional>
#include <string>

#include "platform/Console.h"
#include "platform/terminal/KeyDecoder.h"
#include "platform/Keyboard.h"
#include "platform/terminal/TerminalRenderer.h"
#include "platform/terminal/TerminalSession.h"
#include "platform/terminal/TerminalSignals.h"

namespace sx {

// Keys from the terminal, and its signals: an abandon signal is the interrupt key, a resize
// repaints, Ctrl-Z suspends. Keys that arrive while the terminal is too small for the grid
// are dropped, so that none is applied to a field the user cannot see. The platform's wait
// for a key shows the console between these steps.
class TerminalKeyboard {
public:
    TerminalKeyboard(Console& console, TerminalRenderer& renderer, TerminalSession& session,
                     TerminalSignals& signals, KeyDecoder decoder)
        : console_(console),
          renderer_(renderer),
          session_(session),
          signals_(signals),
          decoder_(std::move(decoder)) {
        input_.reserve(inputCapacity);
    }

    // Handles the signals that came; true when the run is to be abandoned (an abandon signal,
    // or the terminal hung up).
    bool takeInterruption();
    // The next whole key of what has been typed, if there is one.
    std::optional<Key> takeKey();
    // Waits for input bytes or a signal.
    void waitForInput();

private:
    bool handleSignals();
    std::optional<Key> takeKey(bool idle);
    void consume(std::size_t length);

    // Room for a long paste without moving typed bytes to a new buffer.
    static constexpr std::size_t inputCapacity = 4096;

    Console& console_;
    TerminalRenderer& renderer_;
    TerminalSession& session_;
    TerminalSignals& signals_;
    KeyDecoder decoder_;
    std::string input_;
    bool idle_ = false;       // no byte came within the escape delay
    bool inputGone_ = false;  // the terminal hung up
};

}  // namespace sx
