#include "support/ManualPage.h"

#include <gtest/gtest.h>

#include <fstream>

namespace sx::test {

std::vector<std::string> manualPageLines(const std::string& page) {
    std::ifstream in(std::string(SX_MAN_DIR) + "/" + page);
    EXPECT_TRUE(in) << page;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string unescapedRoff(std::string text) {
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

std::vector<std::string> itemHeads(const std::vector<std::string>& lines, const std::string& from) {
    std::vector<std::string> heads;
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != from)
        ++at;
    EXPECT_LT(at, lines.size()) << from;
    for (++at; at + 1 < lines.size() && lines[at].rfind(".SH", 0) != 0; ++at) {
        if (lines[at] != ".TP")
            continue;
        const std::string& head = lines[at + 1];
        std::size_t space = head.find(' ');
        heads.push_back(unescapedRoff(head.substr(space + 1)));
    }
    return heads;
}

}  // namespace sx::test
