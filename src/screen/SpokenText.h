#pragma once

#include <string>
#include <string_view>

#include "screen/HelpPage.h"

namespace sx {

// A line of the screen as a screen reader is told it: the names in place of their marks,
// without the blanks that lay it out (runs of blanks as one, none at either end).
std::string spokenLine(std::string_view text);

// The words of a help page, one line after another: without its pictures (the parts of a line
// set apart by three or more blanks that hold box-drawing or shading characters, or only the
// digits and colons of a ruler).
std::string helpWords(HelpPage page);

}  // namespace sx
