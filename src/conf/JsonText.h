#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sx {

// The text as a JSON string, quotes included. Valid UTF-8 is kept; control characters, and
// bytes that are not UTF-8, are written as \u escapes (a stray byte as the code point of the
// same number).
std::string jsonString(std::string_view text);

// Members of a JSON object in their order; each value is a JSON text already.
using JsonMembers = std::vector<std::pair<std::string_view, std::string>>;

// The members as an object on one line.
std::string jsonObject(const JsonMembers& members);
// The members as an object with one member per line, ending in a line end.
std::string jsonDocument(const JsonMembers& members);
// Values as an array on one line.
std::string jsonArray(const std::vector<std::string>& values);

}  // namespace sx
