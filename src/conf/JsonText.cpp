#include "conf/JsonText.h"

#include <cstdio>

#include "platform/Utf8.h"

namespace sx {
namespace {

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

}  // namespace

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
