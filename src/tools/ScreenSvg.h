#pragma once

#include <string>

#include "platform/Console.h"

namespace sx {

// The console's grid as an SVG picture: one monospace cell per character, the 16 PC colours
// for the glyphs and the 8 low ones for the backgrounds, each CP437 glyph as its Unicode
// character.
std::string screenSvg(const Console& console);

}  // namespace sx
