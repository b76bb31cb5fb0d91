/*
 * Runs the whole program on typed keys against a sample file and compares the file byte by byte
 * before and after. Each test prepares the sample, queues the keys, runs, and matches the bytes
 * that differ with a map of expected changes built by the put helpers. The helpers leave out bytes
 * that already hold the wanted value, as the comparison does, so the two maps can be compared
 * directly. Exit code 2 goes with a completed run and 1 with an abandoned one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <sstream>

#include "questions/QuestionTable.h"
#include "support/AnswerKeys.h"
#include "support/ScreenRows.h"
#include "support/ScreenText.h"
#include "support/TestRun.h"

namespace sx {
namespace {

using test::answerKeys;
using test::Bytes;
using test::NamedAnswer;
using test::TestRun;
using test::unnamed;
using Changes = std::map<std::uint32_t, unsigned>;

const std::string masterSwitch = "-masterkey";

// The bytes that differ between two versions of the file, by offset.
Changes changesBetween(const Bytes& before, const Bytes& after) {
    Changes changes;
    EXPECT_EQ(before.size(), after.size());
    // A size mismatch is reported above without ending the test, so the loop stops at the shorter
    // of the two and reads past neither.
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i]) {
            changes[static_cast<std::uint32_t>(i)] = after[i];
        }
    }
    return changes;
}

// Expects text digits from offset on, with an entry just where the file differs. Writing "0600"
// over "0300" would give a single entry, at offset + 1.
void putDigits(Changes& c, const Bytes& before, std::uint32_t offset, const char* digits) {
    for (; *digits != '\0'; ++digits, ++offset) {
        if (before[offset] != static_cast<std::uint8_t>(*digits)) {
            c[offset] = static_cast<unsigned char>(*digits);
        }
    }
}

void putByte(Changes& c, const Bytes& before, std::uint32_t offset, unsigned value) {
    if (before[offset] != value) {
        c[offset] = value;
    }
}

// Low byte first: 10920 is 0x2AA8, so 168 is expected at offset and 42 behind it. The value has to
// fit in 16 bits, or the second number could match no byte of the file.
void putWord(Changes& c, const Bytes& before, std::uint32_t offset, unsigned value) {
    putByte(c, before, offset, value & 0xFF);
    putByte(c, before, offset + 1, value >> 8);
}

// A password field as the file holds it: fifteen bytes and the length.
void putBytes(Changes& c, const Bytes& before, std::uint32_t offset,
              std::initializer_list<unsigned> bytes) {
    for (unsigned byte : bytes) {
        putByte(c, before, offset++, byte);
    }
}

// "abcd" and a carriage return, complemented, blank behind, length 5.
constexpr std::initializer_list<unsigned> abcdEnter = {158, 157, 156, 155, 242, 32, 32, 32,
                                                       32,  32,  32,  32,  32,  32, 32, 5};

// Plants a password in the sample as the file holds it: each character is taken from 255, and the
// length goes into the sixteenth byte. "secret\r" starts with 255 - 115 = 140 and has length 7.
// The text may have at most 15 characters, the carriage return included, or it would run into the
// length byte. Bytes between the text and the length keep what the sample had.
void storePassword(Bytes& b, std::uint32_t offset, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        b[offset + i] = static_cast<std::uint8_t>(255 - static_cast<unsigned char>(text[i]));
    }
    b[offset + 15] = static_cast<std::uint8_t>(text.size());
}

// What stays the same when a file is written in place. A new file moved over the old name would
// show another inode, and a second link to the old one would change the link count.
struct FileIdentity {
    ino_t inode;
    off_t size;
    mode_t mode;
    nlink_t links;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const std::filesystem::path& path) {
    // Zeroed, so that a failed stat yields defined values after its expectation is reported.
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return {info.st_ino, info.st_size, info.st_mode, info.st_nlink};
}

TEST(NormalRun, WritesLockTimeOutDerivedWarningAndPasswordInPlace) {
    TestRun t;
    Bytes before = t.writeSample();
    // An uncommon mode, set before the identity is taken, so that a run which created the file
    // afresh with default permissions would be noticed.
    std::filesystem::permissions(t.dir / "Sentinex.com", std::filesystem::perms(0640));
    FileIdentity identity = identityOf(t.dir / "Sentinex.com");
    // The first Enter answers the prompt for the file. No warning time is typed: a normal run
    // derives it, 600 - 15 = 585 seconds.
    t.keys.type("\r").type("10:00\r").type("abcd\rabcd\r");
    EXPECT_EQ(t.run(), 2);
    Changes expected;
    putDigits(expected, before, 68, "0600");
    // The word is the seconds times 18.2: 600 gives 10920 here, and the derived 585 gives 10647
    // below.
    putWord(expected, before, 32, 10920);
    putBytes(expected, before, 10, abcdEnter);
    putDigits(expected, before, 72, "0585");
    putWord(expected, before, 34, 10647);
    EXPECT_EQ(changesBetween(before, t.fileBytes()), expected);
    EXPECT_EQ(identityOf(t.dir / "Sentinex.com"), identity);
    EXPECT_TRUE(test::showsRows(
        t.console, 4,
        {"|  Patching·················Sentinex.com                                         |",
         "|  Keyboard Timeout Value··········10:00                                         |",
         "|  Unlock Password········■■■■■■■■■■■■■■                                         |",
         "|                                                                                |"}));
    EXPECT_EQ(t.row(13), std::string(80, ' '));
    EXPECT_EQ(t.row(23).substr(0, 14), "  End SXSetup.");
}

TEST(NormalRun, EnterEverywhereLeavesTheFileAsItWas) {
    TestRun t;
    // Keeping this password with Enter marks it as changed, but what is written back equals what
    // was there, so the file still compares equal.
    Bytes before = t.writeSample([](Bytes& b) { storePassword(b, 10, "secret\r"); });
    t.keys.type(answerKeys({}));
    EXPECT_EQ(t.run(), 2);
    EXPECT_EQ(t.fileBytes(), before);
    // Index 34 is column 35, and the value fills columns 35 to 39.
    EXPECT_EQ(t.row(5).substr(34, 5), "05:00");
    EXPECT_EQ(t.row(23).substr(0, 14), "  End SXSetup.");
}

TEST(MasterRun, WritesOnlyTheMasterPassword) {
    TestRun t;
    Bytes before = t.writeSample([](Bytes& b) { storePassword(b, 10, "unlock\r"); });
    // The leading @ is not stored and keeps the Enter out of the password: the eight bytes
    // expected below spell "master12", and the length is 8 instead of 9. The retyping matches in
    // spite of its small m because letters are folded to lower case.
    t.keys.type("\r").type("@Master12\r@master12\r");
    EXPECT_EQ(t.run(masterSwitch + " -all"), 2);
    Changes expected;
    putBytes(expected, before, 50,
             {146, 158, 140, 139, 154, 141, 206, 205, 32, 32, 32, 32, 32, 32, 32, 8});
    EXPECT_EQ(changesBetween(before, t.fileBytes()), expected);
    EXPECT_TRUE(test::showsRows(
        t.console, 4,
        {"|  Patching·················Sentinex.com                                         |",
         "|  Unlock Password········■■■■■■■■■■■■■■                                         |",
         "|                                                                                |"}));
}

TEST(MasterRun, AStoredMasterPasswordIsAskedForFirst) {
    TestRun t;
    Bytes before = t.writeSample([](Bytes& b) { storePassword(b, 50, "boss\r"); });
    // "nope" is refused and the old password asked for again, "BOSS" matches the stored "boss"
    // after folding, and then the new one is typed twice.
    t.keys.type("\r").type("nope\r").type("BOSS\r").type("chief\rchief\r");
    EXPECT_EQ(t.run(masterSwitch), 2);
    Changes expected;
    putBytes(expected, before, 50,
             {156, 151, 150, 154, 153, 242, 32, 32, 32, 32, 32, 32, 32, 32, 32, 6});
    EXPECT_EQ(changesBetween(before, t.fileBytes()), expected);
}

TEST(AllRun, EveryQuestionKeptAsksAllThirteenAndChangesNothing) {
    TestRun t;
    Bytes before = t.writeSample([](Bytes& b) {
        storePassword(b, 10, "secret\r");
        b[29] = 0;  // the pop-up is off, and its corner is asked all the same
    });
    t.keys.type(answerKeys({.all = true}));  // the stored password kept too
    EXPECT_EQ(t.run("-all"), 2);
    EXPECT_EQ(t.fileBytes(), before);
    // Thirteen lines, the pop-up's corner asked although the pop-up is off.
    EXPECT_TRUE(test::showsRows(
        t.console, 4,
        {"|  Patching·················Sentinex.com   Lockout Alert Beep Duration········04 |",
         ":ppppppppppppppppppppppppppphhhhhhhhhhhhpppppppppppppppppppppppppppppppppppppphhp:",
         "|  Keyboard Timeout Value··········05:00   HotKey Attention Sequence··········AL |",
         "|  Unlock Password········■■■■■■■■■■■■■■   Maximum Locked/Idle Value···········5 |",
         "|  Timeout Warning Value···········04:45   Multiplex Interrupt Number·········CC |",
         "|    Warning Beep Duration············04   System Clock Interrupt···········soft |",
         "|  Pop up 'Keyboard Locked' Msg······ No                                         |",
         "|    Row:Col For Pop up Window·····05:11                                         |",
         "|  Screen Blank Timeout Value······00:00                                         |"}));
}

TEST(AllRun, NoWarningAndNoPopupSkipTwoQuestionsAndListElevenLines) {
    TestRun t;
    Bytes before = t.writeSample();
    // The third argument names the questions that get no keys, because they are not asked: the
    // time 00:00 drops the warning's beep, and the typed n drops the corner. A pop-up stored as
    // off and kept with Enter does not drop it, as the test above shows.
    t.keys.type(answerKeys(
        {.all = true},
        {{QuestionId::password, "$"}, {QuestionId::warnTime, "00:00"}, {QuestionId::popup, "n"}},
        {QuestionId::warnBeep, QuestionId::popupPos}));
    EXPECT_EQ(t.run("-all"), 2);
    Changes expected;
    putDigits(expected, before, 72, "0000");
    putWord(expected, before, 34, 0);
    putByte(expected, before, 29, 0);
    EXPECT_EQ(changesBetween(before, t.fileBytes()), expected);
    // Eleven lines: no warning tone and no corner.
    EXPECT_TRUE(test::showsRows(
        t.console, 4,
        {"|  Patching·················Sentinex.com   Maximum Locked/Idle Value···········5 |",
         "|  Keyboard Timeout Value··········05:00   Multiplex Interrupt Number·········CC |",
         "|  Unlock Password········(p/w bypassed)   System Clock Interrupt···········soft |",
         "|  Timeout Warning Value···········00:00                                         |",
         "|  Pop up 'Keyboard Locked' Msg·······no                                         |",
         "|  Screen Blank Timeout Value······00:00                                         |",
         "|  Lockout Alert Beep Duration········04                                         |",
         "|  HotKey Attention Sequence··········AL                                         |"}));
}

TEST(AllRun, EveryChangedSettingHoldsItsEncoding) {
    TestRun t;
    // The pop-up starts switched off, so that turning it on shows up as a changed byte.
    Bytes before = t.writeSample([](Bytes& b) { b[29] = 0; });
    using Q = QuestionId;
    const std::vector<NamedAnswer> answers = {
        {Q::lockTimeout, "10:00"}, {Q::password, "Abcd\rabcd"},
        {Q::warnTime, "09:00"},    {Q::warnBeep, "16"},
        {Q::popup, "y"},           {Q::popupPos, "21:57"},
        {Q::blankTime, "59:59"},   {Q::alertBeep, "18"},
        {Q::hotkey, "rcla"},       {Q::idleTime, "9"},
        {Q::multiplex, "fb"},      {Q::clock, "h"}};
    // An empty result means that each question has a named answer here, so none is quietly passed
    // with Enter.
    EXPECT_EQ(unnamed({.all = true}, answers), std::vector<QuestionId>{});
    t.keys.type(answerKeys({.all = true}, answers));
    EXPECT_EQ(t.run("-all"), 2);
    Changes expected;
    putDigits(expected, before, 68, "0600");
    putWord(expected, before, 32, 10920);
    putBytes(expected, before, 10, abcdEnter);
    putDigits(expected, before, 72, "0540");
    putWord(expected, before, 34, 9828);
    putDigits(expected, before, 77, "3599");
    // 3599 times 18.2 is 65501.8, rounded up to 65502, which still fits the 16-bit word.
    putWord(expected, before, 66, 65502);
    putByte(expected, before, 28, 16);
    putByte(expected, before, 29, 1);
    putByte(expected, before, 88, 21);
    putByte(expected, before, 89, 57);
    // Screen offsets for the corner 21:57 at 160 bytes a row and 2 a cell: 20 * 160 + 56 * 2 =
    // 3312. The next three lie one row further down each, and the last one row and two cells, 164
    // bytes.
    const unsigned rowOffsets[] = {3312, 3472, 3632, 3792, 3956};
    for (unsigned i = 0; i < 5; ++i) {
        putWord(expected, before, 36 + 2 * i, rowOffsets[i]);
    }
    putByte(expected, before, 27, 18);
    putDigits(expected, before, 76, "9");
    // 9 seconds times 18.2 is 163.8, rounded up.
    putWord(expected, before, 30, 164);
    putByte(expected, before, 46, 251);
    putByte(expected, before, 47, 8);
    // The clock answer "h" is stored as interrupt 8.
    putByte(expected, before, 48, 15);
    // The mask 15 stands for the four keys typed as "rcla", whose order does not matter.
    EXPECT_EQ(changesBetween(before, t.fileBytes()), expected);
}

// The answers that other tests share for a whole run with "-all" answer each of its questions.
TEST(AllRun, TheSharedAnswersNameEveryQuestion) {
    EXPECT_EQ(unnamed({.all = true}, test::everySettingChangedAnswers()),
              std::vector<QuestionId>{});
    EXPECT_EQ(unnamed({.all = true}, test::allRunAnswers()), std::vector<QuestionId>{});
}

TEST(AllRun, BangAtAnyPromptLeavesTheFileAsItWas) {
    // One Enter per prompt: the file's, then each question's with the stored password kept.
    const std::size_t prompts = answerKeys({.all = true}).size();
    for (std::size_t answered = 0; answered < prompts; ++answered) {
        TestRun t;
        Bytes before = t.writeSample([](Bytes& b) { storePassword(b, 10, "secret\r"); });
        // With no Enter before it, the bang meets the file prompt itself; each round moves it one
        // prompt further. The x behind it shows that the first character decides.
        t.keys.type(std::string(answered, '\r')).type("!x\r");
        EXPECT_EQ(t.run("-all"), 1) << answered;
        EXPECT_EQ(t.fileBytes(), before) << answered;
        EXPECT_EQ(t.row(23).substr(0, 50), "SXSetup aborted!  Sentinex program file unchanged.")
            << answered;
    }
}

}  // namespace
}  // namespace sx
