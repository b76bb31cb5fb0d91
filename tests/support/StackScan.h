#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sx::test {

// Runs `work` on a thread of its own whose stack is a zeroed buffer of the test's, then looks
// through the whole buffer for the texts: returns each stretch of four or more of a text's
// characters found there, with its offset, so that a copy left behind by any frame of the run
// shows. Empty when none is left.
std::vector<std::string> leftOnStack(const std::function<void()>& work,
                                     const std::vector<std::string>& texts);

}  // namespace sx::test
