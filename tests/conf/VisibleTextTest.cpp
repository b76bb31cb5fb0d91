/*
 * Checks that control bytes from file names and settings files are shown as visible characters and
 * not sent to the terminal. The first two tests call the conversions directly for a UTF-8 terminal
 * and for any other. The last puts terminal sequences into a file's version date and name, and
 * runs the commands on them to see that their messages pass through the conversions.
 */
#include "conf/VisibleText.h"

#include <gtest/gtest.h>

#include "conf/ConfRun.h"

namespace sx {
namespace {

using test::Bytes;
using test::runConfWith;
using test::TestRun;

TEST(VisibleText, ShowsEveryControlByteInsteadOfSendingIt) {
    struct Case {
        const char* what;
        std::string_view text;
        const char* utf8;
        const char* other;
    };
    // On a UTF-8 terminal, valid letters stay and stray bytes appear as their code page 437
    // characters, so 9B becomes ¢. Elsewhere E9 is passed on as it is, since it may be a letter
    // there, but 9B is escaped because it can start a control sequence. The literals are split
    // before "2J" because a hex escape would take the 2 as another digit.
    const Case cases[] = {
        {"plain", "Sentinex.com", "Sentinex.com", "Sentinex.com"},
        {"escape sequence and bell", "a\x1b[2J\x07", "a←[2J•", "a\\x1b[2J\\x07"},
        {"line end, tab, DEL", "\n\t\x7f", "◙○⌂", "\\x0a\\x09\\x7f"},
        {"letters beyond ASCII", "ñ.com", "ñ.com", "ñ.com"},
        {"C1 control as UTF-8",
         "a\xC2\x9B"
         "2J",
         "a\\xc2\\x9b2J", "a\xC2\\x9b2J"},
        {"C1 control as one byte",
         "a\x9B"
         "2J",
         "a¢2J", "a\\x9b2J"},
        {"a byte that is not UTF-8", "caf\xE9", "cafΘ", "caf\xE9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(visibleText(c.text, TextCharset::utf8), c.utf8) << c.what;
        EXPECT_EQ(visibleText(c.text, TextCharset::other), c.other) << c.what;
    }
}

TEST(VisibleText, FileBytesShowAsTheDialogueShowsThem) {
    EXPECT_EQ(visibleFileBytes("\x1b[2J\x07"
                               "91",
                               TextCharset::utf8),
              "←[2J•91");
    EXPECT_EQ(visibleFileBytes("\x1b[2J\x07"
                               "91",
                               TextCharset::other),
              "\\x1b[2J\\x0791");
    // Bytes from the file are always read as code page 437, never as UTF-8. So on another terminal
    // even E9 is escaped, unlike in a file name.
    EXPECT_EQ(visibleFileBytes("11apr\x81\xE9", TextCharset::utf8), "11aprüΘ");
    EXPECT_EQ(visibleFileBytes("11apr\x81\xE9", TextCharset::other), "11apr\\x81\\xe9");
}

// No byte of what sxconf printed would move the cursor, clear the screen or ring the bell.
bool onlyVisible(const std::string& text) {
    for (char c : text) {
        // Plain char may be signed, and bytes from 80 hex up would then be negative and count as
        // control bytes. They have to pass, since characters such as ← are made of them in UTF-8.
        auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

TEST(VisibleText, NoCommandCopiesControlBytesFromTheFileOrItsName) {
    TestRun t;
    t.writeSample([](Bytes& b) {
        const std::uint8_t date[] = {0x1b, 0x5b, 0x32, 0x4a, 0x07};
        // Overwrites the first five of the date's seven characters, so 11apr91 becomes an escape
        // sequence, a bell and the remaining 91.
        std::copy(std::begin(date), std::end(date), b.begin() + 81);
    });
    std::string file = (t.dir / "Sentinex.com").string();
    std::string oddName = "odd\x1b]0;title\x07.com";
    t.writeSample({}, oddName);
    std::string odd = (t.dir / oddName).string();
    struct Case {
        std::vector<std::string> args;
        TextCharset charset;
        std::string shown;  // in the output or the message
    };
    // The name with an added x belongs to no file, which brings the odd name into an error
    // message.
    const Case cases[] = {
        {{"show", file}, TextCharset::utf8, "version date <←[2J•91> is not <11apr91>"},
        {{"check", file}, TextCharset::utf8, "version date <←[2J•91> is not <11apr91>"},
        {{"set", file, "lock=10:00"}, TextCharset::utf8, "version date <←[2J•91> is not"},
        {{"show", file}, TextCharset::other, "version date <\\x1b[2J\\x0791> is not"},
        {{"check", file}, TextCharset::other, "version date <\\x1b[2J\\x0791> is not"},
        {{"show", odd}, TextCharset::utf8, "odd←]0;title•.com\n"},
        {{"check", odd}, TextCharset::utf8, "odd←]0;title•.com: sound\n"},
        {{"show", odd + "x"}, TextCharset::other, "odd\\x1b]0;title\\x07.comx"},
        {{"new", odd}, TextCharset::utf8, "odd←]0;title•.com"},
    };
    for (const Case& c : cases) {
        auto result = runConfWith(c.args, "", c.charset);
        // Joined because the text may turn up in either stream, and neither may carry a control
        // byte.
        std::string all = result.out + result.err;
        EXPECT_TRUE(onlyVisible(all)) << c.args[0] << ": " << all;
        EXPECT_NE(all.find(c.shown), std::string::npos) << c.args[0] << ": " << all;
    }
}

}  // namespace
}  // namespace sx
