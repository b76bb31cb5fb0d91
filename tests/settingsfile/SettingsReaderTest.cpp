#include <gtest/gtest.h>

#include <functional>

#include "platform/terminal/PosixFileSystem.h"
#include "questions/DefaultTexts.h"
#include "settingsfile/HotkeyNames.h"
#include "settingsfile/SampleFile.h"
#include "settingsfile/SettingsReader.h"
#include "support/ScreenText.h"
#include "support/TestRun.h"

namespace sx {
namespace {

using test::Bytes;

// A file that records which offsets were read.
class ReadLog : public TargetFile {
public:
    explicit ReadLog(Bytes bytes) : bytes_(std::move(bytes)) {}
    FileStatus size(std::uint64_t& count) const override {
        count = bytes_.size();
        return {};
    }
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        // Offsets are kept in the order of the calls, repeats included, so a test can compare the
        // exact sequence. The at() below throws on an offset past the end.
        read.push_back(offset);
        byte = bytes_.at(offset);
        return {};
    }
    // Decoding must leave the file alone, so a write fails the test at once.
    FileStatus writeAt(std::uint32_t, std::span<const std::uint8_t>) override {
        ADD_FAILURE() << "written";
        return {};
    }
    FileStatus sync() override { return {}; }
    FileStatus close() override { return {}; }
    std::vector<std::uint32_t> read;

private:
    Bytes bytes_;
};

// The patch changes a new copy of the sample bytes, so cases cannot affect each other. It expects
// a successful decode and is of no use for a mismatch.
SettingsBlock decode(const std::function<void(Bytes&)>& patch, bool master = false) {
    Bytes bytes = sampleFileBytes();
    patch(bytes);
    ReadLog file(bytes);
    SettingsBlock settings;
    FileStatus status;
    EXPECT_EQ(decodeSettings(file, master, settings, status), ReadResult::ok);
    return settings;
}

// Each character is stored as 255 minus its code ('a', 97, becomes 158), and the length goes 15
// bytes behind the start: 25 for the field at 10, 65 for the one at 50. The length is passed
// separately so that a test can store one that disagrees with the text, which itself must not
// exceed 15 characters.
void putPassword(Bytes& b, unsigned offset, std::string_view text, unsigned length) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        b[offset + i] = static_cast<std::uint8_t>(255 - static_cast<unsigned char>(text[i]));
    }
    b[offset + 15] = static_cast<std::uint8_t>(length);
}

TEST(DecodeSettings, SampleHoldsTheFactorySettings) {
    SettingsBlock s = decode([](Bytes&) {});
    EXPECT_EQ(s.versionDate, "11apr91");
    EXPECT_EQ(s.lockTimeout.value, 300);
    EXPECT_EQ(s.warnTime.value, 285);
    EXPECT_EQ(s.blankTime.value, 0);
    EXPECT_EQ(s.warnBeep.value, 4);
    EXPECT_EQ(s.alertBeep.value, 4);
    EXPECT_EQ(s.popup.value, 1);
    EXPECT_EQ(s.popupCorner.value, (Corner{5, 11}));
    EXPECT_EQ(s.idleTime.value, 5);
    EXPECT_EQ(s.multiplex.value, 0xCC);
    EXPECT_EQ(s.clockVector.value, 28);
    EXPECT_EQ(s.hotkeyMask.value, 10);
    EXPECT_EQ(s.password.value.view(), "");
    EXPECT_EQ(s.passwordField, PasswordField::unlock);
    // Decoding fills in values without marking them as changed.
    EXPECT_FALSE(s.lockTimeout.changed || s.password.changed || s.popupCorner.changed);
}

TEST(DecodeSettings, DisplayFormsOfStoredBytes) {
    struct Case {
        unsigned offset;
        std::uint8_t value;
        std::string (*text)(const SettingsBlock&);
        const char* expected;
    };
    auto popup = [](const SettingsBlock& s) {
        return choiceText(FieldId::popup, s.popup.value, true);
    };
    auto clock = [](const SettingsBlock& s) {
        return choiceText(FieldId::clockVector, s.clockVector.value);
    };
    auto hotkey = [](const SettingsBlock& s) {
        return std::string(hotkeyName(s.hotkeyMask.value));
    };
    const Case cases[] = {
        {29, 1, popup, "Yes"},  {29, 0, popup, " No"},    {29, 2, popup, ""},
        {47, 8, clock, "hard"}, {47, 28, clock, "soft"},  {47, 9, clock, ""},
        {48, 10, hotkey, "AL"}, {48, 15, hotkey, "ACLR"}, {48, 0, hotkey, ""},
        {48, 16, hotkey, ""},
    };
    for (const auto& c : cases) {
        SettingsBlock s = decode([&](Bytes& b) { b[c.offset] = c.value; });
        EXPECT_EQ(c.text(s), c.expected) << c.offset << " = " << int(c.value);
    }
}

TEST(DecodeSettings, DigitFieldsReadTheirLeadingDigits) {
    struct Case {
        const char* digits;
        int secs;
    };
    // Reading stops at the first character that is not a digit, so "12x4" gives 12 and "x123"
    // gives 0. The reader applies no upper bound: "9999" comes back as it stands.
    const Case cases[] = {{"0090", 90}, {"3599", 3599}, {"12x4", 12}, {"x123", 0}, {"9999", 9999}};
    for (const auto& c : cases) {
        SettingsBlock s = decode([&](Bytes& b) { std::copy_n(c.digits, 4, b.begin() + 68); });
        EXPECT_EQ(s.lockTimeout.value, c.secs) << c.digits;
    }
    EXPECT_EQ(decode([](Bytes& b) { b[76] = '9'; }).idleTime.value, 9);
    EXPECT_EQ(decode([](Bytes& b) { b[76] = 'z'; }).idleTime.value, 0);
}

TEST(DecodeSettings, PasswordsAreDecodedFromTheirComplement) {
    EXPECT_EQ(decode([](Bytes& b) { putPassword(b, 10, "abc", 3); }).password.value.view(), "abc");
    // An Enter within the stored length is part of the password and is not taken as its end.
    EXPECT_EQ(decode([](Bytes& b) { putPassword(b, 10, "abcd\r", 5); }).password.value.view(),
              "abcd\r");
    SettingsBlock master = decode([](Bytes& b) { putPassword(b, 50, "master", 6); }, true);
    EXPECT_EQ(master.password.value.view(), "master");
    EXPECT_EQ(master.passwordField, PasswordField::master);
}

TEST(DecodeSettings, ReadsOnlyWhatTheModeNeeds) {
    Bytes bytes = sampleFileBytes();
    putPassword(bytes, 50, "abcdef", 6);
    bytes[25] = 0;
    ReadLog master(bytes);
    SettingsBlock s;
    FileStatus status;
    ASSERT_EQ(decodeSettings(master, true, s, status), ReadResult::ok);
    // Seven date bytes, then the length at 65, then just the six characters it announces. The
    // length must come first, since it decides how many characters are read.
    EXPECT_EQ(master.read,
              (std::vector<std::uint32_t>{81, 82, 83, 84, 85, 86, 87, 65, 50, 51, 52, 53, 54, 55}));

    ReadLog normal(sampleFileBytes());  // length 0: no character byte read
    ASSERT_EQ(decodeSettings(normal, false, s, status), ReadResult::ok);
    EXPECT_EQ(std::count(normal.read.begin(), normal.read.end(), 10U), 0);
    // The master password and its length occupy 50 to 65, and a normal decode must not touch them.
    for (auto offset : normal.read) {
        EXPECT_FALSE(offset >= 50 && offset <= 65) << offset;
    }
}

TEST(DecodeSettings, LengthAboveFifteenReadsFifteenCharacters) {
    Bytes bytes = sampleFileBytes();
    putPassword(bytes, 10, "abcdefghijklmno", 200);
    ReadLog file(bytes);
    SettingsBlock s;
    FileStatus status;
    ASSERT_EQ(decodeSettings(file, false, s, status), ReadResult::ok);
    EXPECT_EQ(s.password.value.view(), "abcdefghijklmno");
    for (unsigned spare : offsets::spareBytes) {
        EXPECT_EQ(std::count(file.read.begin(), file.read.end(), spare), 0) << spare;
    }
}

TEST(DecodeSettings, MismatchStopsAfterTheDate) {
    Bytes bytes = sampleFileBytes();
    // Changes the last of the seven date bytes, so the whole date has to be read before the
    // mismatch shows. The date found is still handed back, and the count of seven proves that
    // nothing more was read.
    bytes[87] = '2';
    ReadLog file(bytes);
    SettingsBlock s;
    FileStatus status;
    EXPECT_EQ(decodeSettings(file, false, s, status), ReadResult::versionMismatch);
    EXPECT_EQ(file.read.size(), 7U);
    EXPECT_EQ(s.versionDate, "11apr92");
}

TEST(HotkeyNames, NamesEveryMaskAndFindsItBack) {
    EXPECT_EQ(hotkeyName(1), "R");
    EXPECT_EQ(hotkeyName(10), "AL");
    EXPECT_EQ(hotkeyName(15), "ACLR");
    EXPECT_EQ(hotkeyName(0), "");
    EXPECT_EQ(hotkeyName(16), "");
    for (int mask = 1; mask <= 15; ++mask) {
        // Each of the 15 masks must survive the way to its name and back, so no two masks may
        // share a name.
        EXPECT_EQ(hotkeyMaskFor(hotkeyName(mask)), mask);
    }
    // A repeated letter or an empty name gives 0, which is free to mean "no mask" because 0 has no
    // name.
    EXPECT_EQ(hotkeyMaskFor("LL"), 0);
    EXPECT_EQ(hotkeyMaskFor(""), 0);
}

}  // namespace
}  // namespace sx
