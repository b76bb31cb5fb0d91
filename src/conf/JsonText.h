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

// A file name as the JSON string of the member "file": each byte that is not UTF-8 stands as
// U+FFFD there, so that no name reads as another name that is UTF-8.
std::string jsonFileName(std::string_view name);
// Appends the member "fileBytes", the name's bytes as lower-case hexadecimal, when the name
// holds a byte that is not UTF-8; "file" and "fileBytes" together tell every name apart.
void appendFileBytes(JsonMembers& members, std::string_view name);

// The members as an object on one line.
std::string jsonObject(const JsonMembers& members);
// The members as an object with one member per line, ending in a line end.
std::string jsonDocument(const JsonMembers& members);
// Values as an array on one line.
std::string jsonArray(const std::vector<std::string>& values);

}  // namespace sx
