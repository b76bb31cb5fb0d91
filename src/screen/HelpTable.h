#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screen/QuestionId.h"

namespace sx {

// The thirteen help pages, one per question, with the product and utility names filled in.
class HelpTable {
public:
    HelpTable(std::string_view productName, std::string_view utilityName);
    // The lines of a page (CP437 text, at most 72 characters each).
    const std::vector<std::string>& page(QuestionId id) const;

private:
    std::array<std::vector<std::string>, questionCount> pages_;
};

}  // namespace sx
