#pragma once

#include <string>
#include <string_view>

namespace sx {

// A value from the command line as the dialogue would have it typed at a UTF-8 terminal: one
// CP437 character per UTF-8 character, a stand-in for one that CP437 lacks and for each
// invalid byte.
std::string typedFromUtf8(std::string_view utf8);

}  // namespace sx
