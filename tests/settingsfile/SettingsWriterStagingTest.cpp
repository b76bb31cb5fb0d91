#include <gtest/gtest.h>

#include "questions/QuestionCycle.h"
#include "questions/QuestionTable.h"
#include "settingsfile/StagedBytes.h"

namespace sx {
namespace {

using Staged = std::vector<StagedByte>;

// The password field decides where a password goes: offsets 10 to 25 for unlock, 50 to 65 for
// master.
SettingsBlock unlockSettings() {
    SettingsBlock s;
    s.passwordField = PasswordField::unlock;
    return s;
}

Staged staged(const SettingsBlock& s) {
    return stageChangedSettings(s);
}

// Gives the values consecutive offsets from the first one on: run(32, {18, 0}) is 18 at 32 and 0
// at 33.
Staged run(std::uint32_t offset, std::initializer_list<unsigned> values) {
    Staged bytes;
    for (unsigned v : values) {
        bytes.push_back({offset++, static_cast<std::uint8_t>(v)});
    }
    return bytes;
}

Staged operator+(Staged a, const Staged& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Assigning to value directly, as a reading would, does not count as a change; only change() makes
// a setting staged.
TEST(StageChangedSettings, NothingChangedStagesNothing) {
    SettingsBlock s = unlockSettings();
    s.lockTimeout.value = 90;
    s.password.value = SecretText("abcd");
    s.hotkeyMask.value = 10;
    EXPECT_TRUE(staged(s).empty());
}

// A time is stored twice, as four ASCII digits and as a 16-bit count of 18.2 ticks a second, low
// byte first. The count is rounded to the nearest tick: 9 seconds are 163.8, so 164, and 90
// seconds are 1638, which is 6 * 256 + 102. 1801 seconds give 32778, past the signed 16-bit range,
// and 3599 give 65502, close to the top of the unsigned one.
TEST(StageChangedSettings, TimesAreDigitsThenTicks) {
    struct Case {
        int seconds;
        unsigned low, high;  // the tick word
        const char* digits;
    };
    const Case cases[] = {
        {1, 18, 0, "0001"},       {6, 109, 0, "0006"},      {9, 164, 0, "0009"},
        {90, 102, 6, "0090"},     {1800, 248, 127, "1800"}, {1801, 10, 128, "1801"},
        {3599, 222, 255, "3599"}, {0, 0, 0, "0000"},
    };
    for (const auto& c : cases) {
        Staged digits;
        for (int i = 0; i < 4; ++i) {
            digits.push_back(
                {static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(c.digits[i])});
        }
        // The digits are built once from offset 0 and moved to each field's place, since the three
        // times differ only in their offsets.
        auto at = [&](std::uint32_t offset) {
            Staged moved = digits;
            for (auto& b : moved) {
                b.offset += offset;
            }
            return moved;
        };
        SettingsBlock lock = unlockSettings();
        lock.lockTimeout.change(c.seconds);
        EXPECT_EQ(staged(lock), at(68) + run(32, {c.low, c.high})) << c.seconds;
        SettingsBlock warn = unlockSettings();
        warn.warnTime.change(c.seconds);
        EXPECT_EQ(staged(warn), at(72) + run(34, {c.low, c.high})) << c.seconds;
        SettingsBlock blank = unlockSettings();
        blank.blankTime.change(c.seconds);
        EXPECT_EQ(staged(blank), at(77) + run(66, {c.low, c.high})) << c.seconds;
    }
}

// Each typed character is stored as 255 minus its code, so 'a' (97) becomes 158 and the Enter (13)
// becomes 242. The blanks that fill the field to 15 bytes stay plain 32. The length byte that
// follows counts the Enter when it is part of the password: "wxyz" with Enter gives 5.
TEST(StageChangedSettings, PasswordIsComplementedAndBlankPadded) {
    SettingsBlock s = unlockSettings();
    s.password.change(SecretText("abcd"));
    EXPECT_EQ(staged(s), run(10, {158, 157, 156, 155, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32}) +
                             run(25, {4}));
    // Fourteen letters and the Enter fill all 15 places, so no blank is left. The second change
    // replaces the first one rather than adding to it.
    s.password.change(SecretText("abcdefghijklmn\r"));
    EXPECT_EQ(staged(s),
              run(10, {158, 157, 156, 155, 154, 153, 152, 151, 150, 149, 148, 147, 146, 145, 242}) +
                  run(25, {15}));
    SettingsBlock master;
    master.passwordField = PasswordField::master;
    master.password.change(SecretText("wxyz\r"));
    EXPECT_EQ(
        staged(master),
        run(50, {136, 135, 134, 133, 242, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32}) + run(65, {5}));
}

// The words are offsets into an 80-column text screen of two bytes a cell: (row - 1) * 160 +
// (column - 1) * 2, low byte first. Row 21, column 57 gives 3200 + 112 = 3312, stored as 240, 12.
// The next three words each add 160, but the fifth adds 164, as its row starts two cells further
// right.
TEST(StageChangedSettings, PopupCornerGivesFiveRowOffsets) {
    struct Case {
        int row, column;
        std::initializer_list<unsigned> words;
    };
    const Case cases[] = {
        {1, 1, {0, 0, 160, 0, 64, 1, 224, 1, 132, 2}},           // 0 160 320 480 644
        {21, 57, {240, 12, 144, 13, 48, 14, 208, 14, 116, 15}},  // 3312 ... 3956
        {5, 11, {148, 2, 52, 3, 212, 3, 116, 4, 24, 5}},         // 660 ... 1304
    };
    for (const auto& c : cases) {
        SettingsBlock s = unlockSettings();
        s.popupCorner.change({c.row, c.column});
        EXPECT_EQ(staged(s),
                  run(88, {static_cast<unsigned>(c.row), static_cast<unsigned>(c.column)}) +
                      run(36, c.words))
            << c.row << ":" << c.column;
    }
}

TEST(StageChangedSettings, SingleBytes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*change)(SettingsBlock&);
        Staged expected;
    };
    const Case cases[] = {
        {"warning tone", [](SettingsBlock& s) { s.warnBeep.change(16); }, run(28, {16})},
        {"advisory tone", [](SettingsBlock& s) { s.alertBeep.change(0); }, run(27, {0})},
        {"multiplex", [](SettingsBlock& s) { s.multiplex.change(0xFB); }, run(46, {251})},
        {"idle", [](SettingsBlock& s) { s.idleTime.change(9); },
         run(76, {'9'}) + run(30, {164, 0})},
        {"idle 1", [](SettingsBlock& s) { s.idleTime.change(1); },
         run(76, {'1'}) + run(30, {18, 0})},
    };
    for (const auto& c : cases) {
        SettingsBlock s = unlockSettings();
        c.change(s);
        EXPECT_EQ(staged(s), c.expected) << c.name;
    }
}

// An answer as typed at its question, settled there, then staged.
TEST(StageChangedSettings, AnswersBecomeTheirBytes) {
    struct Case {
        QuestionId question;
        const char* answer;
        Staged expected;
    };
    const Case cases[] = {
        {QuestionId::popup, "yes", run(29, {1})},
        {QuestionId::popup, "n", run(29, {0})},
        {QuestionId::clock, "soft", run(47, {28})},
        {QuestionId::clock, "H", run(47, {8})},
        {QuestionId::hotkey, "al", run(48, {10})},
        {QuestionId::hotkey, "RL", run(48, {3})},
        {QuestionId::hotkey, "ACLR", run(48, {15})},
        {QuestionId::hotkey, "LL", {}},
        {QuestionId::hotkey, "", {}},
        {QuestionId::popup, "", {}},
        {QuestionId::clock, "", {}},
    };
    for (const auto& c : cases) {
        SettingsBlock s = unlockSettings();
        const QuestionRow& row = questionRow(c.question);
        settleAnswer(row, c.answer, row.defaultText(s), s);
        EXPECT_EQ(staged(s), c.expected) << c.answer;
    }
}

// Only offsets are compared here, so the values given to change() do not matter. The order follows
// the settings, not rising offsets: the lock digits at 68 come before their ticks at 32.
TEST(StageChangedSettings, KeepsTheFixedOrderOfTheSettings) {
    SettingsBlock s = unlockSettings();
    s.lockTimeout.change(0);
    s.password.change(SecretText("abcd\r"));
    s.warnTime.change(0);
    s.blankTime.change(0);
    s.warnBeep.change(0);
    s.popup.change(1);
    s.popupCorner.change({1, 1});
    s.alertBeep.change(0);
    s.idleTime.change(5);
    s.multiplex.change(0);
    s.clockVector.change(28);
    s.hotkeyMask.change(10);
    std::vector<std::uint32_t> expected;
    auto add = [&](std::uint32_t first, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            expected.push_back(first + i);
        }
    };
    // Each pair is a first offset and a byte count; {10, 16} is the 15 password bytes with the
    // length byte at 25 directly after them.
    const std::pair<std::uint32_t, std::uint32_t> fields[] = {
        {68, 4}, {32, 2},  {10, 16}, {72, 4}, {34, 2}, {77, 4}, {66, 2}, {28, 1}, {29, 1},
        {88, 2}, {36, 10}, {27, 1},  {76, 1}, {30, 2}, {46, 1}, {47, 1}, {48, 1},
    };
    for (auto [first, count] : fields) {
        add(first, count);
    }
    std::vector<std::uint32_t> offsets;
    for (const auto& b : staged(s)) {
        offsets.push_back(b.offset);
    }
    EXPECT_EQ(offsets, expected);
}

}  // namespace
}  // namespace sx
