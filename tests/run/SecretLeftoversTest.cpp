// A password leaves no copy behind: after a whole run on a stack of the test's own, no stretch
// of it (as typed, or folded to lower case) is left anywhere in that stack, where every frame
// of the run, the dialogue's included, kept its secrets.
#include <gtest/gtest.h>

#include "support/StackScan.h"
#include "support/TestRun.h"

namespace sx::test {
namespace {

// Typed in capitals, so that the folded copies are looked for too.
const std::string typed = "ZQ9;XJ-W[K";
const std::string folded = "zq9;xj-w[k";

// The stored password "zq9;xj-w[k" with its carriage return, complemented as the file keeps it.
void storeFolded(Bytes& bytes) {
    std::string stored = folded + "\r";
    for (std::size_t i = 0; i < stored.size(); ++i) {
        bytes[10 + i] = static_cast<std::uint8_t>(255 - static_cast<unsigned char>(stored[i]));
    }
    bytes[25] = static_cast<std::uint8_t>(stored.size());
}

TEST(SecretLeftovers, NoStretchOfAPasswordStaysOnTheStackOfARun) {
    const struct {
        const char* name;
        bool stored;
        std::string keys;  // after the file name and the lock time-out
    } cases[] = {
        {"a new password, typed twice", false, typed + "\r" + typed + "\r"},
        {"a new password without its Enter", false, "@" + typed + "\r@" + typed + "\r"},
        {"a retyping that does not match, then one that does", false,
         typed + "\rwrong999\r" + typed + "\r" + typed + "\r"},
        {"the stored one proven, then changed", true, typed + "\rother123\rother123\r"},
        {"the stored one kept with Enter", true, "\r"},
        {"a wrong old one, then the stored one kept", true, "wrong999\r\r"},
    };
    for (const auto& c : cases) {
        TestRun t;
        t.writeSample(c.stored ? storeFolded : std::function<void(Bytes&)>());
        t.keys.type("\r\r" + c.keys);
        int code = -1;
        std::vector<std::string> found = leftOnStack([&] { code = t.run(); }, {typed, folded});
        EXPECT_EQ(code, 2) << c.name;
        EXPECT_EQ(found, std::vector<std::string>()) << c.name;
    }
}

}  // namespace
}  // namespace sx::test
