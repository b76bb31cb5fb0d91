#pragma once

#include <optional>
#include <string>

#include "platform/Console.h"
#include "platform/Keyboard.h"
#include "platform/SecretText.h"
#include "platform/ToneGenerator.h"
#include "screen/HelpPane.h"

namespace sx {

// Reads one answer into a one-line field at the cursor, with a cursor glyph, optional
// masking, a length limit and the help pane's scroll keys.
class LineEditor {
public:
    LineEditor(Console& console, Keyboard& keyboard, ToneGenerator& tones, HelpPane& pane)
        : console_(console), keyboard_(keyboard), tones_(tones), pane_(pane) {}

    // Returns the line (CP437, one character per column) when Enter is pressed; maxLength 0
    // means no limit of its own. An interrupt key returns "!" at once. Nothing when the
    // keyboard is exhausted: the field stays as it is and the run is to end. The line is kept
    // as a secret from the first key on, as any field may be a password's.
    std::optional<SecretText> readLine(int maxLength, bool masked);
    // The bytes the user typed for the last line, as typed (UTF-8 on a terminal); empty after a
    // masked line, so that no copy of a password is kept.
    const std::string& typedBytes() const { return typed_; }

private:
    Console& console_;
    Keyboard& keyboard_;
    ToneGenerator& tones_;
    HelpPane& pane_;
    std::string typed_;
};

}  // namespace sx
