#include <gtest/gtest.h>

#include <functional>

#include "platform/PosixFileSystem.h"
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
        read.push_back(offset);
        byte = bytes_.at(offset);
        return {};
    }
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

SettingsBlock decode(const std::function<void(Bytes&)>& patch, bool master = false) {
    Bytes bytes = sampleFileBytes();
    patch(bytes);
    ReadLog file(bytes);
    SettingsBlock settings;
    FileStatus status;
    EXPECT_EQ(decodeSettings(file, master, settings, status), ReadResult::ok);
    return settings;
}

void putPassword(Bytes& b, unsigned offset, std::string_view text, unsigned length) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        b[offset + i] = static_cast<std::uint8_t>(255 - static_cast<unsigned char>(text[i]));
    }
    b[offset + 15] = static_cast<std::uint8_t>(length);
}

TEST(DecodeSettings, SampleHoldsTheFactorySettings) {
    SettingsBlock s = decode([](Bytes&) {});
    EXPECT_EQ(s.versionDate, "11apr91");
    EXPECT_EQ(s.lockTimeoutSecs, 300);
    EXPECT_EQ(s.warnTimeSecs, 285);
    EXPECT_EQ(s.blankTimeSecs, 0);
    EXPECT_EQ(s.warnBeepTicks, 4);
    EXPECT_EQ(s.alertBeepTicks, 4);
    EXPECT_EQ(s.popupText, "Yes");
    EXPECT_EQ(s.popupRow, 5);
    EXPECT_EQ(s.popupCol, 11);
    EXPECT_EQ(s.idleSecs, 5);
    EXPECT_EQ(s.multiplexId, 0xCC);
    EXPECT_EQ(s.clockText, "soft");
    EXPECT_EQ(s.hotkeyText, "AL");
    EXPECT_EQ(s.currentPassword, "");
    EXPECT_EQ(s.passwordFieldOffset, 10);
    EXPECT_EQ(s.passwordLengthOffset, 25);
}

TEST(DecodeSettings, DisplayFormsOfStoredBytes) {
    struct Case {
        unsigned offset;
        std::uint8_t value;
        std::string SettingsBlock::*text;
        const char* expected;
    };
    const Case cases[] = {
        {29, 1, &SettingsBlock::popupText, "Yes"},   {29, 0, &SettingsBlock::popupText, " No"},
        {29, 2, &SettingsBlock::popupText, ""},      {47, 8, &SettingsBlock::clockText, "hard"},
        {47, 28, &SettingsBlock::clockText, "soft"}, {47, 9, &SettingsBlock::clockText, ""},
        {48, 10, &SettingsBlock::hotkeyText, "AL"},  {48, 15, &SettingsBlock::hotkeyText, "ACLR"},
        {48, 0, &SettingsBlock::hotkeyText, ""},     {48, 16, &SettingsBlock::hotkeyText, ""},
    };
    for (const auto& c : cases) {
        SettingsBlock s = decode([&](Bytes& b) { b[c.offset] = c.value; });
        EXPECT_EQ(s.*c.text, c.expected) << c.offset << " = " << int(c.value);
    }
}

TEST(DecodeSettings, DigitFieldsReadTheirLeadingDigits) {
    struct Case {
        const char* digits;
        int secs;
    };
    const Case cases[] = {{"0090", 90}, {"3599", 3599}, {"12x4", 12}, {"x123", 0}, {"9999", 9999}};
    for (const auto& c : cases) {
        SettingsBlock s = decode([&](Bytes& b) { std::copy_n(c.digits, 4, b.begin() + 68); });
        EXPECT_EQ(s.lockTimeoutSecs, c.secs) << c.digits;
    }
    EXPECT_EQ(decode([](Bytes& b) { b[76] = '9'; }).idleSecs, 9);
    EXPECT_EQ(decode([](Bytes& b) { b[76] = 'z'; }).idleSecs, 0);
}

TEST(DecodeSettings, PasswordsAreDecodedFromTheirComplement) {
    EXPECT_EQ(decode([](Bytes& b) { putPassword(b, 10, "abc", 3); }).currentPassword, "abc");
    EXPECT_EQ(decode([](Bytes& b) { putPassword(b, 10, "abcd\r", 5); }).currentPassword, "abcd\r");
    SettingsBlock master = decode([](Bytes& b) { putPassword(b, 50, "master", 6); }, true);
    EXPECT_EQ(master.currentPassword, "master");
    EXPECT_EQ(master.passwordFieldOffset, 50);
    EXPECT_EQ(master.passwordLengthOffset, 65);
}

TEST(DecodeSettings, ReadsOnlyWhatTheModeNeeds) {
    Bytes bytes = sampleFileBytes();
    putPassword(bytes, 50, "abcdef", 6);
    bytes[25] = 0;
    ReadLog master(bytes);
    SettingsBlock s;
    FileStatus status;
    ASSERT_EQ(decodeSettings(master, true, s, status), ReadResult::ok);
    EXPECT_EQ(master.read,
              (std::vector<std::uint32_t>{81, 82, 83, 84, 85, 86, 87, 65, 50, 51, 52, 53, 54, 55}));

    ReadLog normal(sampleFileBytes());  // length 0: no character byte read
    ASSERT_EQ(decodeSettings(normal, false, s, status), ReadResult::ok);
    EXPECT_EQ(std::count(normal.read.begin(), normal.read.end(), 10U), 0);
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
    EXPECT_EQ(s.currentPassword, "abcdefghijklmno");
    EXPECT_EQ(std::count(file.read.begin(), file.read.end(), 26U), 0);
}

TEST(DecodeSettings, MismatchStopsAfterTheDate) {
    Bytes bytes = sampleFileBytes();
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
        EXPECT_EQ(hotkeyMaskFor(hotkeyName(mask)), mask);
    }
    EXPECT_EQ(hotkeyMaskFor("LL"), 0);
    EXPECT_EQ(hotkeyMaskFor(""), 0);
}

}  // namespace
}  // namespace sx
