#include "platform/terminal/CachedCapability.h"

#include <gtest/gtest.h>

#include "platform/terminal/TerminalCapabilities.h"

namespace sx {
namespace {

// Whether filled in by the plain form or by terminfo, kept or made afresh, every form is what
// terminfo itself gives.
TEST(CachedCapability, GivesWhatTerminfoGivesForEveryValue) {
    const char* capabilities[] = {
        "\x1b[%i%p1%d;%p2%dH",  // plain: cursor address
        "\x1b[%p1%dD",          // plain: one parameter
        "%%%p2%d;%p1%dR%%",     // plain: percent signs, parameters the other way round
        "\x1b[%p1%d;%p1%dX",    // plain: one parameter twice
        "\x1b[%i%p1%03dG",      // padded digits: terminfo's
        "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m",  // colour
        "\x1bY%p1%' '%+%c%p2%' '%+%c",  // characters, not digits
        "",
    };
    constexpr int kept = 12;
    for (const char* capability : capabilities) {
        CachedCapability cached(capability, kept, kept);
        for (int pass = 0; pass < 2; ++pass) {
            for (int first = 0; first <= kept + 3; ++first) {
                for (int second : {0, 1, 9, kept - 1, kept, 100}) {
                    EXPECT_EQ(cached(first, second), expand(capability, first, second))
                        << capability << " with " << first << ", " << second;
                }
            }
        }
        EXPECT_EQ(cached.empty(), *capability == '\0');
    }
}

}  // namespace
}  // namespace sx
