#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "conf/ConsistencyCheck.h"
#include "conf/VisibleText.h"

namespace sx {

// One line per finding, "FILE: SETTING: what is wrong", or "FILE: sound", with no byte that
// could control the terminal.
void writeCheckText(std::ostream& out, const std::string& fileName,
                    const std::vector<Finding>& findings, TextCharset charset);

// The same as one JSON object (its shape is documented in sxconf(1)).
void writeCheckJson(std::ostream& out, const std::string& fileName,
                    const std::vector<Finding>& findings);

}  // namespace sx
