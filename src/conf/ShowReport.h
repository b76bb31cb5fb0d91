#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "conf/StoredSettings.h"
#include "conf/VisibleText.h"

namespace sx {

// How show names what it tells beside the settings of the question table: the name of the text
// form's line (and of check's findings) and the member of the JSON form.
struct ShownName {
    std::string_view name;
    std::string_view key;
};

namespace shownNames {
inline constexpr ShownName file{"file", "file"};
inline constexpr ShownName version{"version", "versionDate"};
inline constexpr ShownName masterPassword{"master-password", "masterPassword"};
}  // namespace shownNames

// One line of the text form: the setting's name, its value as `set` takes it, the details.
struct ShowLine {
    std::string name;
    std::string value;
    std::string details;
};

// The lines of the text form: the file, the version date, each setting that the question table
// names, in its order, and the master password.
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
