/*
 * Checks that keepingEnd leaves a fitting text alone and otherwise puts three dots before its last
 * characters: width 5 leaves room for two, so "abcdef" becomes "...ef".
 */
#include <gtest/gtest.h>

#include "screen/ShortenedText.h"

namespace sx {
namespace {

TEST(KeepingEnd, ALongTextKeepsItsEndBehindAnEllipsis) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* shown;
    };
    const Case cases[] = {
        {"", 5, ""},
        {"abcde", 5, "abcde"},
        {"abcdef", 5, "...ef"},
        {"DATA/SENTINEX.COM", 10, "...NEX.COM"},
        {"abcdef", 3, "..."},
        {"abcdef", 0, "..."},  // no room for any of its end
    };
    for (const Case& c : cases) {
        // The dots are never cut, so at width 0 the result is longer than the width.
        EXPECT_EQ(keepingEnd(c.text, c.width), c.shown) << c.text << " in " << c.width;
    }
}

}  // namespace
}  // namespace sx
