/*
 * Checks how one number from the page becomes a Key: characters and control codes give a character
 * key, negative numbers an extended key, and pageInterrupt a kind of its own.
 */
#include "platform/web/PageKey.h"

#include <gtest/gtest.h>

namespace sx::web {
namespace {

TEST(PageKey, MapsThePagesCodesToKeys) {
    struct Case {
        int pageKey;
        Key::Kind kind;
        std::uint8_t code;
        std::string typed;
    };
    // For characters, code is the CP437 byte and typed the original in UTF-8. A character that
    // CP437 lacks gets 0xA8, the inverted question mark, as its code, while typed still holds what
    // was entered. Extended keys and the interrupt leave typed empty.
    const Case cases[] = {
        {'a', Key::Kind::character, 'a', "a"},
        {'!', Key::Kind::character, '!', "!"},
        {0xE9, Key::Kind::character, 0x82, "\xC3\xA9"},        // é
        {0x2592, Key::Kind::character, 0xB1, "\xE2\x96\x92"},  // ▒
        {0x20AC, Key::Kind::character, 0xA8, "\xE2\x82\xAC"},  // €, which CP437 lacks
        {0x1F600, Key::Kind::character, 0xA8, "\xF0\x9F\x98\x80"},
        {13, Key::Kind::character, keys::enter, "\r"},
        {8, Key::Kind::character, keys::backspace, "\b"},
        {27, Key::Kind::character, keys::escape, "\x1b"},
        {-72, Key::Kind::extended, keys::scanUp, ""},
        {-80, Key::Kind::extended, keys::scanDown, ""},
        {pageInterrupt, Key::Kind::interrupt, 0, ""},
    };
    for (const Case& c : cases) {
        Key key = keyFromPage(c.pageKey);
        EXPECT_EQ(key.kind, c.kind) << c.pageKey;
        EXPECT_EQ(key.code, c.code) << c.pageKey;
        EXPECT_EQ(key.typed, c.typed) << c.pageKey;
    }
}

}  // namespace
}  // namespace sx::web
