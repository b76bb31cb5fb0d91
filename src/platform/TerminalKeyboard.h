#pragma once

#include <optional>
#include <string>

#include "platform/Console.h"
#include "platform/KeyDecoder.h"
#include "platform/Keyboard.h"
#include "platform/TerminalBell.h"
#include "platform/TerminalRenderer.h"
#include "platform/TerminalSession.h"
#include "platform/TerminalSignals.h"

namespace sx {

// Keys from the terminal. Before it waits it shows the console as it is now; while it waits
// it handles the terminal's signals: an abandon signal is the interrupt key, a resize
// repaints, Ctrl-Z suspends. Keys that arrive while the terminal is too small for the grid
// are dropped, so that none is applied to a field the user cannot see.
class TerminalKeyboard : public Keyboard {
public:
    TerminalKeyboard(Console& console, TerminalRenderer& renderer, TerminalSession& session,
                     TerminalSignals& signals, TerminalBell& bell, KeyDecoder decoder)
        : console_(console),
          renderer_(renderer),
          session_(session),
          signals_(signals),
          bell_(bell),
          decoder_(std::move(decoder)) {
        input_.reserve(inputCapacity);
    }

    Key waitKey() override;

private:
    bool handleSignals();
    std::optional<Key> takeKey(bool idle);
    void waitForInput();
    void consume(std::size_t length);

    // Room for a long paste without moving typed bytes to a new buffer.
    static constexpr std::size_t inputCapacity = 4096;

    Console& console_;
    TerminalRenderer& renderer_;
    TerminalSession& session_;
    TerminalSignals& signals_;
    TerminalBell& bell_;
    KeyDecoder decoder_;
    std::string input_;
    bool idle_ = false;       // no byte came within the escape delay
    bool inputGone_ = false;  // the terminal hung up
};

}  // namespace sx
