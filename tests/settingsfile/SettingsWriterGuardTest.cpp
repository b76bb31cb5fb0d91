#include <gtest/gtest.h>

#include "settingsfile/SampleFile.h"
#include "settingsfile/SettingsReader.h"
#include "settingsfile/SettingsWriter.h"
#include "support/MemoryTargetFile.h"

namespace sx {
namespace {

using test::MemoryTargetFile;

// Another program that ignores locks writes one byte between the reading and the commit.
TEST(CommitChangedSettings, ABlockChangedSinceItWasReadIsNotWrittenOver) {
    struct Case {
        const char* what;
        bool master;
        unsigned offset;
        bool noticed;
    };
    const Case cases[] = {
        {"password length", false, 25, true},
        {"lock time-out digit", false, 68, true},
        {"version date", false, 87, true},
        {"pop-up column", false, 89, true},
        {"hotkey", false, 48, true},
        {"master password length, in master mode", true, 65, true},
        {"a byte the run does not read", true, 68, false},
        {"a byte before the block", false, 5, false},
    };
    for (const Case& c : cases) {
        MemoryTargetFile file(sampleFileBytes());
        SettingsBlock settings;
        FileStatus status;
        ASSERT_EQ(decodeSettings(file, c.master, settings, status), ReadResult::ok) << c.what;
        changePassword(settings, SecretText("secret\r"));
        file.bytes[c.offset] ^= 1;
        std::vector<std::uint8_t> theirs = file.bytes;
        FileStatus committed = commitChanges(file, settings.asRead, StagedChanges(settings));
        EXPECT_EQ(committed.ok(), !c.noticed) << c.what;
        if (c.noticed) {
            EXPECT_EQ(committed.message(),
                      "File changed by another program since it was read, nothing written");
            EXPECT_EQ(file.bytes, theirs) << c.what;
            EXPECT_EQ(file.writes, 0) << c.what;
        } else {
            EXPECT_EQ(file.writes, 1) << c.what;
        }
    }
}

// Another program cuts the file short between the reading and the commit.
TEST(CommitChangedSettings, AFileShortenedSinceItWasReadIsNotWritten) {
    for (std::size_t length : {0U, 30U, 89U}) {
        MemoryTargetFile file(sampleFileBytes());
        SettingsBlock settings;
        FileStatus status;
        ASSERT_EQ(decodeSettings(file, false, settings, status), ReadResult::ok);
        changePassword(settings, SecretText("secret\r"));
        file.bytes.resize(length);
        FileStatus committed = commitChanges(file, settings.asRead, StagedChanges(settings));
        EXPECT_EQ(committed.message(),
                  "File changed by another program since it was read, nothing written")
            << length;
        EXPECT_EQ(file.writes, 0) << length;
        EXPECT_EQ(file.bytes.size(), length);
    }
}

}  // namespace
}  // namespace sx
