#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "conf/ConfRun.h"
#include "support/AnswerKeys.h"

namespace sx {
namespace {

using test::Bytes;
using Q = QuestionId;
using test::answerKeys;
using test::runConfWith;
using test::TestRun;

// Low byte first: 5460, which is 0x1554, is stored as 0x54 and then 0x15.
void putWord(Bytes& b, unsigned offset, unsigned value) {
    b[offset] = static_cast<std::uint8_t>(value & 0xFF);
    b[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A time as digits with its tick word.
void putTime(Bytes& b, unsigned digits, unsigned ticks, const char* text, unsigned tickWord) {
    // The terminating zero is not copied, so "0003" fills four bytes and the single digit of the
    // idle time leaves its neighbours alone.
    for (unsigned i = 0; text[i] != '\0'; ++i) {
        b[digits + i] = static_cast<std::uint8_t>(text[i]);
    }
    // The tick word comes from the caller and not from the digits. A case can so store a pair that
    // agrees, such as 3 seconds and (3 * 182 + 5) / 10 = 55 ticks, when only the time itself is to
    // be reported.
    putWord(b, ticks, tickWord);
}

// A corner with the screen-buffer offsets of the window's four rows and its shadow row.
void putCorner(Bytes& b, unsigned row, unsigned column, const std::array<unsigned, 5>& rows) {
    b[88] = static_cast<std::uint8_t>(row);
    b[89] = static_cast<std::uint8_t>(column);
    for (unsigned i = 0; i < 5; ++i) {
        // The window's rows lie 160 apart and the shadow row 164 after the last of them: row 5,
        // column 11 gives 4 * 160 + 10 * 2 = 660, then 820, 980, 1140 and 1304.
        putWord(b, 36 + 2 * i, rows[i]);
    }
}

// The findings as lines without the file name in front.
std::vector<std::string> findingsOf(const std::string& out, const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // Only a prefix at the very start is cut, with its colon and blank. A line without it is
        // kept whole, so that an unexpected message shows up in the comparison.
        lines.push_back(line.rfind(file + ": ", 0) == 0 ? line.substr(file.size() + 2) : line);
    }
    return lines;
}

TEST(ConfCheck, ListsEveryKindOfInconsistency) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> patch;
        std::vector<std::string> findings;
    };
    // The unpatched sample comes first: as it is sound, a finding further down stems from its
    // patch. The lock of 3 seconds brings two findings, because the unchanged warning of 04:45 is
    // judged against the new lock. A warning of 4 seconds passes with a lock of 6, although the
    // lock of 30 seconds asks for at least 5.
    const Case cases[] = {
        {"sample", [](Bytes&) {}, {"sound"}},
        {"short file",
         [](Bytes& b) { b.resize(60); },
         {"file: holds 60 bytes; a settings block needs at least 90"}},
        {"one byte",
         [](Bytes& b) { b.resize(1); },
         {"file: holds 1 byte; a settings block needs at least 90"}},
        {"version in upper case",
         [](Bytes& b) { b[83] = 'A', b[84] = 'P', b[85] = 'R'; },
         {"version: version date <11APR91> is not <11apr91>; nothing else is checked"}},
        {"lock tick word",
         [](Bytes& b) { putWord(b, 32, 0); },
         {"lock: tick word 0 at offsets 32-33 disagrees with 300 seconds, which are 5460 ticks"}},
        {"blank tick word",
         [](Bytes& b) { putWord(b, 66, 1); },
         {"blank: tick word 1 at offsets 66-67 disagrees with 0 seconds, which are 0 ticks"}},
        {"lock digits",
         [](Bytes& b) { b[69] = 'a'; },
         {"lock: the bytes at offsets 68-71 are not all decimal digits"}},
        {"idle digit",
         [](Bytes& b) { b[76] = 'x'; },
         {"idle: the byte at offset 76 is not a decimal digit"}},
        {"row offset",
         [](Bytes& b) { putWord(b, 40, 981); },
         {"popup-pos: row offsets 660 820 981 1140 1304 at offsets 36-45 disagree with row 5, "
          "column 11, which give 660 820 980 1140 1304"}},
        {"lock too short, and the warning with it",
         [](Bytes& b) { putTime(b, 68, 32, "0003", 55); },
         {"lock: stored value \"00:03\": Error:  Time must be between 00:06 and 59:59.",
          "warn: stored value \"04:45\": Error:  Time must be 00:00 (to disable) as the lock "
          "timeout is below 00:06."}},
        {"warning derived from six seconds",
         [](Bytes& b) { putTime(b, 68, 32, "0006", 109), putTime(b, 72, 34, "0004", 73); },
         {"sound"}},
        {"warning not before the lock",
         [](Bytes& b) { putTime(b, 68, 32, "0030", 546), putTime(b, 72, 34, "0045", 819); },
         {"warn: stored value \"00:45\": Error:  Time must be 00:00 (to disable) or between "
          "00:05 and 00:29."}},
        {"warning beep while the warning is off",
         [](Bytes& b) { putTime(b, 72, 34, "0000", 0), b[28] = 0; },
         {"sound"}},
        {"warning beep while the warning is on",
         [](Bytes& b) { b[28] = 0; },
         {"warn-beep: stored value \"00\": Error:  Time must be between 1 and 16 ticks."}},
        {"pop-up flag",
         [](Bytes& b) { b[29] = 2; },
         {"popup: byte 2 is neither 1 nor 0 (yes, no)"}},
        {"corner below the screen",
         [](Bytes& b) {
             // The offsets fit this corner, starting at 21 * 160 = 3360, so that the row limit is
             // the only thing left to report.
             putCorner(b, 22, 1, {3360, 3520, 3680, 3840, 4004});
         },
         {"popup-pos: stored value \"22:01\": Error:  Row must be 01-21, Col must be 01-57."}},
        {"blanking too short",
         [](Bytes& b) { putTime(b, 77, 66, "0003", 55); },
         {"blank: stored value \"00:03\": Error:  Time must be 00:00 (to disable) or between "
          "00:06 and 59:59"}},
        {"advisory beep",
         [](Bytes& b) { b[27] = 19; },
         {"alert-beep: stored value \"19\": Error:  Time must be 0 (to disable) or between 1 and "
          "18 ticks."}},
        {"one hotkey",
         [](Bytes& b) { b[48] = 2; },
         {"hotkey: stored value \"L\": Error:  Must specify between 2 and 4 'LRshift/ctrl/alt' "
          "keys."}},
        {"no hotkey",
         [](Bytes& b) { b[48] = 16; },
         {"hotkey: stored value \"\": Error:  Must specify between 2 and 4 'LRshift/ctrl/alt' "
          "keys."}},
        {"idle zero",
         [](Bytes& b) { putTime(b, 76, 30, "0", 0); },
         {"idle: stored value \"0\": Error:  Time must be between 1 and 9 seconds."}},
        {"multiplex",
         [](Bytes& b) { b[46] = 0; },
         {"multiplex: stored value \"0\": Error:  Illegal characters specified for interrupt.  "
          "Data must be hexadecmal."}},
        {"clock", [](Bytes& b) { b[47] = 9; }, {"clock: byte 9 is neither 28 nor 8 (soft, hard)"}},
        {"password lengths",
         [](Bytes& b) { b[25] = 20, b[65] = 16; },
         {"password: length byte 20 at offset 25 is above 15",
          "master-password: length byte 16 at offset 65 is above 15"}},
    };
    for (const auto& c : cases) {
        TestRun t;
        t.writeSample(c.patch);
        std::string file = (t.dir / "Sentinex.com").string();
        auto checked = runConfWith({"check", file});
        // The whole list is compared, so an extra finding, a missing one or another order fails
        // too.
        EXPECT_EQ(findingsOf(checked.out, file), c.findings) << c.what;
        // front() needs a case to list at least one line, which is why a file without findings is
        // written as "sound" and not as an empty list.
        EXPECT_EQ(checked.code, c.findings.front() == "sound" ? 0 : 1) << c.what;
    }
}

TEST(ConfCheck, FilesWrittenByTheDialogueAreSound) {
    struct Case {
        const char* tail;
        std::string keys;
    };
    const Case cases[] = {
        {"-all", answerKeys({.all = true},
                            {{Q::lockTimeout, "10:00"},
                             {Q::password, "abcd\rabcd"},
                             {Q::warnTime, "09:30"},
                             {Q::warnBeep, "16"},
                             {Q::popup, "n"},
                             {Q::blankTime, "59:59"},
                             {Q::alertBeep, "18"},
                             {Q::hotkey, "acl"},
                             {Q::idleTime, "9"},
                             {Q::multiplex, "ff"},
                             {Q::clock, "h"}},
                            {Q::popupPos})},
        {"", answerKeys({}, {{Q::lockTimeout, "00:06"},
                             {Q::password, "@abcdefghijklmn\r@abcdefghijklmn"}})},
        {"", answerKeys({}, {{Q::lockTimeout, "59:59"}, {Q::password, "abcd\rabcd"}})},
    };
    for (const auto& c : cases) {
        TestRun t;
        t.writeSample();
        t.keys.type(c.keys);
        ASSERT_EQ(t.run(c.tail), 2) << c.keys;
        std::string file = (t.dir / "Sentinex.com").string();
        auto checked = runConfWith({"check", file});
        EXPECT_EQ(checked.out, file + ": sound\n") << c.keys;
        EXPECT_EQ(checked.code, 0);
    }
}

}  // namespace
}  // namespace sx
