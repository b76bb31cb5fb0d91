/*
 * Builds JSON text by plain string concatenation. Strings are escaped here, while the values
 * handed to the object and array writers are inserted as they stand, so a caller must pass
 * finished JSON. The one-line and the multi-line object share one routine and differ in the
 * separator and indent they give it. File names take a path of their own, which first replaces
 * malformed UTF-8.
 */
#include "conf/JsonText.h"

#include <cstdio>

#include "platform/Utf8.h"

namespace sx {
namespace {

// The separator also goes before the closing brace: " " gives { "a": 1, "b": 2 }, and no members
// give { }.
std::string joined(const JsonMembers& members, std::string_view separator,
                   std::string_view indent) {
    std::string text = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        text += i == 0 ? "" : ",";
        text += separator;
        text += indent;
        text += jsonString(members[i].first);
        text += ": ";
        text += members[i].second;
    }
    text += separator;
    return text + "}";
}

void appendEscape(std::string& out, unsigned code) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    out += escape;
}

// The name with U+FFFD in place of each byte that is not UTF-8; false when there was none.
bool replaceNonUtf8(std::string_view name, std::string& replaced) {
    bool any = false;
    while (!name.empty()) {
        Utf8Char character = decodeUtf8(name);
        if (character.status == Utf8Char::Status::complete) {
            replaced.append(name.substr(0, character.length));
        } else {
            appendUtf8(replaced, U'\uFFFD');
            any = true;
        }
        // The loop needs a length above zero for malformed input too, or it would not end.
        name.remove_prefix(character.length);
    }
    return any;
}

}  // namespace

std::string jsonFileName(std::string_view name) {
    std::string replaced;
    replaceNonUtf8(name, replaced);
    return jsonString(replaced);
}

void appendFileBytes(JsonMembers& members, std::string_view name) {
    std::string replaced;
    if (!replaceNonUtf8(name, replaced)) {
        return;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (char c : name) {
        // Without the cast a negative char would index outside the digits; byte 0xE9 gives "e9".
        auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    members.push_back({"fileBytes", jsonString(hex)});
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        auto byte = static_cast<unsigned char>(text.front());
        Utf8Char character = decodeUtf8(text);
        std::size_t taken = 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F || character.status != Utf8Char::Status::complete) {
            appendEscape(out, byte);
        } else {
            taken = character.length;
            out.append(text.substr(0, taken));
        }
        text.remove_prefix(taken);
    }
    return out + "\"";
}

std::string jsonObject(const JsonMembers& members) {
    return joined(members, " ", "");
}

std::string jsonDocument(const JsonMembers& members) {
    return joined(members, "\n", "  ") + "\n";
}

std::string jsonArray(const std::vector<std::string>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ", ") + values[i];
    }
    return text + "]";
}

}  // namespace sx
