#pragma once

#include <string>

namespace sx {

// The outcome of a question's checks, run in their fixed order: the accepted value, or the
// message of the first check that failed.
struct Verdict {
    std::string message;  // empty when the answer is accepted
    int value = 0;        // the number read from the answer (a pop-up corner's row)
    int column = 0;       // a pop-up corner's column
    std::string text;     // the normalised answer where a question makes one ("yes", "AL")

    bool accepted() const { return message.empty(); }
};

}  // namespace sx
