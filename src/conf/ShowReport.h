#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "conf/StoredSettings.h"
#include "conf/VisibleText.h"

namespace sx {

// One line of the text form: the setting's name, its value as `set` takes it, the details.
struct ShowLine {
    std::string name;
    std::string value;
    std::string details;
};

// The lines of the text form, in its order.
std::vector<ShowLine> showLines(const std::string& fileName, const StoredSettings& stored,
                                TextCharset charset);

// The member of the JSON form that holds what the text form shows on the line named `name`
// (versionDate for version, warnBeep for warn-beep ...); `name` itself when no line has it.
std::string showJsonKey(const std::string& name);

// Every setting, one per line, named as `set` names it and shown in the form `set` takes,
// followed by what lies behind it (seconds, tick words, bytes). Passwords: only whether one
// is set, its length and whether a carriage return ends it. The file's name and version date
// show no byte that could control the terminal.
void writeShowText(std::ostream& out, const std::string& fileName, const StoredSettings& stored,
                   TextCharset charset);

// The same as one JSON object (its shape is documented in sxconf(1)).
void writeShowJson(std::ostream& out, const std::string& fileName, const StoredSettings& stored);

}  // namespace sx
