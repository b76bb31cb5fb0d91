#pragma once

#include <string>

#include "settingsfile/Corner.h"

namespace sx {

// The outcome of a question's checks, run in their fixed order: the accepted value in the form
// its field stores, or the message of the first check that failed.
struct Verdict {
    std::string message;  // empty when the answer is accepted
    int value = 0;        // the value its field's member takes (a hotkey's mask, a choice's byte)
    Corner corner{};      // the pop-up corner's row and column
    std::string text;     // the normalised answer where a question makes one ("yes", "AL")

    bool accepted() const { return message.empty(); }
};

}  // namespace sx
