#include "screen/SpokenText.h"

#include <algorithm>

namespace sx {
namespace {

// CP437's box-drawing and shading characters.
bool drawsPicture(char c) {
    auto code = static_cast<unsigned char>(c);
    return code >= 0xB0 && code <= 0xDF;
}

bool isPicture(std::string_view part) {
    bool ruler = std::all_of(part.begin(), part.end(),
                             [](char c) { return c == ' ' || c == ':' || (c >= '0' && c <= '9'); });
    return ruler || std::any_of(part.begin(), part.end(), drawsPicture);
}

void appendWords(std::string& words, std::string_view part) {
    std::string spoken = spokenLine(part);
    if (!spoken.empty() && !isPicture(spoken)) {
        words += words.empty() ? "" : " ";
        words += spoken;
    }
}

}  // namespace

std::string spokenLine(std::string_view text) {
    std::string named = withNames(text);
    std::string spoken;
    for (char c : named) {
        if (c != ' ' || (!spoken.empty() && spoken.back() != ' ')) {
            spoken += c;
        }
    }
    if (!spoken.empty() && spoken.back() == ' ') {
        spoken.pop_back();
    }
    return spoken;
}

std::string helpWords(HelpPage page) {
    constexpr std::string_view gap = "   ";
    std::string words;
    for (std::string_view line : page) {
        for (auto at = line.find(gap); at != std::string_view::npos; at = line.find(gap)) {
            appendWords(words, line.substr(0, at));
            line.remove_prefix(line.find_first_not_of(' ', at) == std::string_view::npos
                                   ? line.size()
                                   : line.find_first_not_of(' ', at));
        }
        appendWords(words, line);
    }
    return words;
}

}  // namespace sx
