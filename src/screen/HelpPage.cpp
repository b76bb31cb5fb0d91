#include "screen/HelpPage.h"

namespace sx {
namespace {

// Replaces the first mark by the name and searches the changed text again from its start,
// until none is left.
void replaceMarks(std::string& text, char mark, std::string_view name) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
        text.replace(at, 1, name);
    }
}

}  // namespace

std::string withNames(std::string_view text, std::string_view product, std::string_view utility) {
    std::string named(text);
    replaceMarks(named, productMark, product);
    replaceMarks(named, utilityMark, utility);
    return named;
}

}  // namespace sx
