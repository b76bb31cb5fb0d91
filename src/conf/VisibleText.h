#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sx {

// The character set of the terminal that reads sxconf's text.
enum class TextCharset : std::uint8_t {
    utf8,   // a UTF-8 locale
    other,  // any other: only ASCII is sure to show as meant
};

// Text in the locale's encoding (a file name, a message) with every byte that could control
// the terminal shown instead of sent. In UTF-8 a control character (C0 or DEL) and a byte
// that is not UTF-8 show as the byte's CP437 glyph, as the dialogue shows it; a C1 control
// as \xNN escapes. Otherwise every control byte, C1 included, shows as \xNN.
std::string visibleText(std::string_view text, TextCharset charset);

// Bytes read from the program file, which are CP437: in UTF-8 each as its glyph, as the
// dialogue shows them; otherwise printable ASCII as it is and every other byte as \xNN.
std::string visibleFileBytes(std::string_view bytes, TextCharset charset);

}  // namespace sx
