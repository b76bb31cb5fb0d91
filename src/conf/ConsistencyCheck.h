#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace sx {

// One inconsistency of a settings block: the setting, named as `set` names it, and what is wrong.
struct Finding {
    std::string setting;
    std::string message;
    bool operator==(const Finding&) const = default;
};

// Every inconsistency of the open file's settings block, empty when it is sound: a file too
// short for the block or with another version date (then nothing else is looked at), seconds
// that are not digits, tick words and pop-up row offsets other than the ones the writer makes
// from the seconds and the corner, stored values that their questions would refuse (with the
// question's message; a warning time derived from the lock time-out is sound), and password
// length bytes above 15.
std::vector<Finding> findInconsistencies(TargetFile& file);

}  // namespace sx
