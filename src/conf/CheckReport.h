#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "conf/ConsistencyCheck.h"

namespace sx {

// One line per finding, "FILE: SETTING: what is wrong", or "FILE: sound".
void writeCheckText(std::ostream& out, const std::string& fileName,
                    const std::vector<Finding>& findings);

// The same as one JSON object (its shape is documented in sxconf(1)).
void writeCheckJson(std::ostream& out, const std::string& fileName,
                    const std::vector<Finding>& findings);

}  // namespace sx
