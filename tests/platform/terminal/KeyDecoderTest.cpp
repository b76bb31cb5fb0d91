/*
 * Checks that bytes from a terminal are cut into single keys of the right length and meaning. A
 * table of inputs goes through one helper, which hands decode the waiting bytes and a flag saying
 * whether the delay has passed. The answer is a length, where 0 asks for more bytes, and an
 * optional key. The decoder is const in the helper and keeps no input between calls, so its caller
 * has to remove the used bytes before asking again. Further tests build decoders with other key
 * strings or another encoding, and try endless and cut-off input.
 */
#include "platform/terminal/KeyDecoder.h"

#include <gtest/gtest.h>

#include "platform/GlyphTable.h"

namespace sx {
namespace {

// The one scan code expected for extended keys besides Up and Down, such as Left, F5 or Alt-x:
// they are used up and kept apart from text, but not told from each other.
constexpr std::uint8_t other = KeyDecoder::otherScanCode;

// Pending and dropped both expect no key. The length tells them apart: 0 for input that must wait,
// the number of bytes thrown away for a dropped sequence.
struct Expect {
    std::size_t length;  // 0: more bytes needed
    enum Kind { character, extended, dropped, pending } kind;
    std::uint8_t code = 0;
    // Empty means that the row leaves the typed text unchecked, as the Enter and keypad rows do.
    std::string typed = {};
};

struct DecodeCase {
    const char* name;
    std::string_view bytes;
    // True once the delay has run out: a lone ESC gives length 0 before that and the Escape key
    // after it.
    bool idle;
    Expect expect;
};

// Bytes behind the first key stay for the next call: the \r after a broken ESC [ 1 is not
// swallowed, so the length is 3 and Enter still arrives. The first colour reply is 25 bytes long:
// 5 up to the semicolon, 4 for "rgb:", 14 digits and slashes, 2 for the ST. CAN counts as part of
// the string it cancels (6 bytes), while an ESC that begins a new sequence does not (5 bytes), so
// the arrow key behind it survives.
const DecodeCase cases[] = {
    {"letter", "ab", false, {1, Expect::character, 'a', "a"}},
    {"Enter", "\r", false, {1, Expect::character, keys::enter}},
    {"Ctrl-J is a control character", "\n", false, {1, Expect::character, 10}},
    {"Backspace as DEL", "\x7f", false, {1, Expect::character, keys::backspace}},
    {"Backspace as BS", "\b", false, {1, Expect::character, keys::backspace}},
    {"Tab", "\t", false, {1, Expect::character, 9}},
    {"Ctrl-S reaches the field", "\x13", false, {1, Expect::character, 0x13}},
    {"Esc waits for the rest", "\x1b", false, {0, Expect::pending}},
    {"Esc alone after the delay", "\x1b", true, {1, Expect::character, keys::escape}},
    {"Up", "\x1b[A", false, {3, Expect::extended, keys::scanUp}},
    {"Down", "\x1b[B", false, {3, Expect::extended, keys::scanDown}},
    {"Up, application form", "\x1bOA", false, {3, Expect::extended, keys::scanUp}},
    {"Down, application form", "\x1bOB", false, {3, Expect::extended, keys::scanDown}},
    {"Up then a letter", "\x1b[Ax", false, {3, Expect::extended, keys::scanUp}},
    {"Left", "\x1b[D", false, {3, Expect::extended, other}},
    {"Right, application form", "\x1bOC", false, {3, Expect::extended, other}},
    {"Shift-Up", "\x1b[1;2A", false, {6, Expect::extended, other}},
    {"F1", "\x1bOP", false, {3, Expect::extended, other}},
    {"F5", "\x1b[15~", false, {5, Expect::extended, other}},
    {"Delete", "\x1b[3~", false, {4, Expect::extended, other}},
    {"console F1", "\x1b[[A", false, {4, Expect::extended, other}},
    {"shifted key ending in $", "\x1b[2$", false, {4, Expect::extended, other}},
    {"half a sequence waits", "\x1b[1", false, {0, Expect::pending}},
    {"half a sequence after the delay", "\x1b[1;", true, {4, Expect::extended, other}},
    {"sequence broken by a control", "\x1b[1\r", false, {3, Expect::extended, other}},
    {"keypad Enter", "\x1bOM", false, {3, Expect::character, keys::enter}},
    {"keypad digit", "\x1bOq", false, {3, Expect::character, '1'}},
    {"keypad minus", "\x1bOm", false, {3, Expect::character, '-'}},
    {"Alt-x", "\x1bx", false, {2, Expect::extended, other}},
    {"Alt-O after the delay", "\x1bO", true, {2, Expect::extended, other}},
    {"Alt-Up", "\x1b\x1b[A", false, {4, Expect::extended, other}},
    {"Alt-e-acute", "\x1b\xC3\xA9", false, {3, Expect::extended, other}},
    {"paste start dropped", "\x1b[200~x", false, {6, Expect::dropped}},
    {"paste end dropped", "\x1b[201~", false, {6, Expect::dropped}},
    {"SGR mouse press dropped", "\x1b[<0;12;5M", false, {10, Expect::dropped}},
    {"SGR mouse release dropped", "\x1b[<0;12;5m", false, {10, Expect::dropped}},
    {"X10 mouse dropped", "\x1b[M !!", false, {6, Expect::dropped}},
    {"X10 mouse waits for its bytes", "\x1b[M ", false, {0, Expect::pending}},
    {"focus report dropped", "\x1b[I", false, {3, Expect::dropped}},
    {"colour reply ended by ST dropped whole",
     "\x1b]11;rgb:0000/0000/0000\x1b\\\r",
     false,
     {25, Expect::dropped}},
    {"colour reply ended by BEL dropped whole",
     "\x1b]11;rgb:ffff/ffff/ffff\a\r",
     false,
     {24, Expect::dropped}},
    {"DCS reply dropped whole", "\x1bP1$r0m\x1b\\x", false, {9, Expect::dropped}},
    {"APC string dropped whole", "\x1b_Ga=q\x1b\\", false, {8, Expect::dropped}},
    {"PM string dropped whole", "\x1b^hi\a", false, {5, Expect::dropped}},
    {"SOS string dropped whole", "\x1bXhi\a", false, {5, Expect::dropped}},
    {"half a string waits", "\x1b]11;rgb:00", false, {0, Expect::pending}},
    {"half a string waits for its ST", "\x1b]11;rgb:00\x1b", false, {0, Expect::pending}},
    {"half a string after the delay", "\x1b]11;rgb:00", true, {11, Expect::dropped}},
    {"Alt-] after the delay", "\x1b]", true, {2, Expect::extended, other}},
    {"Alt-P after the delay", "\x1bP", true, {2, Expect::extended, other}},
    {"a string cancelled by CAN", "\x1b]11;\x18x", false, {6, Expect::dropped}},
    {"a string broken off by a sequence", "\x1b]11;\x1b[A", false, {5, Expect::dropped}},
    {"e-acute", "\xC3\xA9", false, {2, Expect::character, 0x82, "\xC3\xA9"}},
    {"pound sign", "\xC2\xA3", false, {2, Expect::character, 0x9C, "\xC2\xA3"}},
    {"euro sign has no code",
     "\xE2\x82\xAC",
     false,
     {3, Expect::character, standInCode, "\xE2\x82\xAC"}},
    {"half a character waits", "\xE2\x82", false, {0, Expect::pending}},
    {"half a character after the delay",
     "\xE2\x82",
     true,
     {1, Expect::character, standInCode, "\xE2"}},
    {"invalid byte", "\xFFz", false, {1, Expect::character, standInCode, "\xFF"}},
    {"overlong form, per byte", "\xC0\xAF", false, {1, Expect::character, standInCode, "\xC0"}},
};

void check(const KeyDecoder& decoder, const DecodeCase& c) {
    DecodedKey decoded = decoder.decode(c.bytes, c.idle);
    EXPECT_EQ(decoded.length, c.expect.length) << c.name;
    switch (c.expect.kind) {
        case Expect::pending:
        case Expect::dropped:
            EXPECT_FALSE(decoded.key.has_value()) << c.name;
            return;
        case Expect::character:
        case Expect::extended:
            break;
    }
    // ASSERT leaves this helper at once, which keeps the lines below from reading an empty
    // optional; the caller still goes on to its next row.
    ASSERT_TRUE(decoded.key.has_value()) << c.name;
    auto kind = c.expect.kind == Expect::character ? Key::Kind::character : Key::Kind::extended;
    EXPECT_EQ(decoded.key->kind, kind) << c.name;
    EXPECT_EQ(decoded.key->code, c.expect.code) << c.name;
    if (!c.expect.typed.empty()) {
        EXPECT_EQ(decoded.key->typed, c.expect.typed) << c.name;
    }
}

TEST(KeyDecoder, DecodesTheFirstKey) {
    // The strings stand for Up, Down and Enter in that order, here with the same bytes as the
    // table's application-form arrows and keypad Enter.
    KeyDecoder decoder(InputEncoding::utf8, {"\x1bOA", "\x1bOB", "\x1bOM"});
    for (const DecodeCase& c : cases) {
        check(decoder, c);
    }
}

TEST(KeyDecoder, TerminalsOwnKeyStringsComeFirst) {
    // A terminal whose arrows are ESC A and ESC B, which would otherwise be Alt keys.
    KeyDecoder decoder(InputEncoding::utf8, {"\x1b"
                                             "A",
                                             "\x1b"
                                             "B",
                                             ""});
    // The literals are split because A, B and c are hex digits: in one piece, \x1bA would be a
    // single escape with the value 0x1BA and not ESC followed by A.
    check(decoder, {"own Up",
                    "\x1b"
                    "A",
                    false,
                    {2, Expect::extended, keys::scanUp}});
    check(decoder, {"own Down",
                    "\x1b"
                    "B",
                    false,
                    {2, Expect::extended, keys::scanDown}});
    // Own strings add to the usual sequences and do not replace them. The empty third string is
    // the start of any input, so it must not count as a match, or this row and Alt-c would fail.
    check(decoder, {"usual Up still", "\x1b[A", false, {3, Expect::extended, keys::scanUp}});
    check(decoder, {"Alt-c",
                    "\x1b"
                    "c",
                    false,
                    {2, Expect::extended, other}});
}

TEST(KeyDecoder, OutsideUtf8EveryHighByteIsOneStandIn) {
    KeyDecoder decoder(InputEncoding::singleByte, {});
    check(decoder, {"latin-1 e-acute", "\xE9", false, {1, Expect::character, standInCode, "\xE9"}});
    // The two bytes that are one character in UTF-8 are two keys here: length 1 takes C3 and
    // leaves A9 for the next call.
    check(decoder, {"utf-8 lead", "\xC3\xA9", false, {1, Expect::character, standInCode, "\xC3"}});
}

TEST(KeyDecoder, AStringWithoutAnEndIsGivenUpAfterItsLongestLength) {
    KeyDecoder decoder(InputEncoding::utf8, {});
    // With its two-byte opening this is 302 bytes, which has to reach longestControlString for the
    // limit to act. The shorter string below has 2 + longestControlString - 3 bytes, one less than
    // the limit, and so still waits.
    std::string endless = "\x1b]" + std::string(300, 'x');
    check(decoder, {"endless string", endless, false, {longestControlString, Expect::dropped}});
    std::string shorter = "\x1b]" + std::string(longestControlString - 3, 'x');
    check(decoder, {"just below the longest", shorter, false, {0, Expect::pending}});
}

// After the delay every input is decided: no byte string can hold the decoder up for good.
TEST(KeyDecoder, IdleInputIsAlwaysDecided) {
    KeyDecoder decoder(InputEncoding::utf8, {"\x1bOA", "\x1bOB", "\x1bOM"});
    for (const DecodeCase& c : cases) {
        // Cutting each row at each length gives the broken-off forms too, such as ESC, then ESC [,
        // then the whole of Up. A length of 0 would leave the caller stuck on the same bytes, and
        // one above n would take bytes that have not come. Since n starts at 1, empty input is not
        // part of the rule.
        for (std::size_t n = 1; n <= c.bytes.size(); ++n) {
            DecodedKey decoded = decoder.decode(c.bytes.substr(0, n), true);
            EXPECT_GE(decoded.length, 1u) << c.name << " cut at " << n;
            EXPECT_LE(decoded.length, n) << c.name << " cut at " << n;
        }
    }
}

}  // namespace
}  // namespace sx
