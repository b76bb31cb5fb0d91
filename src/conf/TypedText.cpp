/*
 * Decodes one character at a time and maps it to its CP437 code; an invalid sequence costs one
 * byte, so decoding resumes right after it.
 */
#include "conf/TypedText.h"

#include "platform/GlyphTable.h"
#include "platform/Utf8.h"

namespace sx {

std::string typedFromUtf8(std::string_view utf8) {
    std::string typed;
    while (!utf8.empty()) {
        Utf8Char character = decodeUtf8(utf8);
        bool complete = character.status == Utf8Char::Status::complete;
        typed += static_cast<char>(complete ? cp437Of(character.codePoint) : standInCode);
        utf8.remove_prefix(complete ? character.length : 1);
    }
    return typed;
}

}  // namespace sx
