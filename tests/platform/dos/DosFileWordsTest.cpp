// The DOS file layer's pure parts: DOS's words for its error codes, and which names DOS would
// open as typed.
#include <gtest/gtest.h>

#include "platform/dos/DosErrorText.h"
#include "platform/dos/DosFileName.h"

namespace sx::dos {
namespace {

// A code without words of its own falls back to its decimal number, as 14 gives "DOS error 14".
// Critical codes are a separate numbering: 0x02 is "Drive not ready" there but "File not found"
// for a file call, and 0x40, which is 64 in decimal, comes out as error 83 and not as 64.
TEST(DosErrorTextTest, GivesDosWordsForFileCallAndCriticalErrorCodes) {
    EXPECT_EQ(dosErrorText(2), "File not found");
    EXPECT_EQ(dosErrorText(3), "Path not found");
    EXPECT_EQ(dosErrorText(4), "Too many open files");
    EXPECT_EQ(dosErrorText(5), "Access denied");
    EXPECT_EQ(dosErrorText(32), "Sharing violation");
    EXPECT_EQ(dosErrorText(14), "DOS error 14");
    EXPECT_EQ(dosErrorText(83), "DOS error 83");
    EXPECT_EQ(criticalErrorText(0x00), "Write protect error");
    EXPECT_EQ(criticalErrorText(0x02), "Drive not ready");
    EXPECT_EQ(criticalErrorText(0x0B), "Read fault");
    EXPECT_EQ(criticalErrorText(0x0C), "General failure");
    EXPECT_EQ(criticalErrorText(0x0F), "Invalid disk change");
    EXPECT_EQ(criticalErrorText(0x40), "DOS error 83");
}

// An empty fault accepts the name. Folders in the path have to fit as well: LONGFOLDER has ten
// characters, so that path is refused although X.COM fits. A space is reported ahead of the
// length: with its trailing space "SENTINEX.COM " has a four-character extension, yet it gets the
// plain message.
TEST(DosFileNameTest, TakesOnlyNamesThatDosOpensAsTyped) {
    const struct {
        const char* name;
        const char* fault;
    } names[] = {
        {"Sentinex.com", ""},
        {"SENTINEX", ""},
        {"C:\\TSR\\SENTINEX.COM", ""},
        {"..\\old/X.COM", ""},
        {"D:X.COM", ""},
        {"", ""},
        {"sentinex-old.com", "Bad file name (longer than 8.3)"},
        {"SENTINEX.COMX", "Bad file name (longer than 8.3)"},
        {"A.B.C", "Bad file name (longer than 8.3)"},
        {"C:\\LONGFOLDER\\X.COM", "Bad file name (longer than 8.3)"},
        {"SENTINEX.COM ", "Bad file name"},
        {"SENTINEX.CO ", "Bad file name"},
        {"SENTINEX .COM", "Bad file name"},
        {"MY DIR\\X.COM", "Bad file name"},
    };
    for (const auto& [name, fault] : names) {
        EXPECT_EQ(nameFault(name), fault) << '"' << name << '"';
    }
}

TEST(DosFileNameTest, FolderPartIsWhatMustExistBesideTheCurrentFolderAndARoot) {
    const struct {
        const char* path;
        const char* folder;
    } paths[] = {
        {"X.COM", ""},
        {"C:X.COM", ""},
        {"\\X.COM", ""},
        {"C:\\X.COM", ""},
        {"nodir/SENTINEX.COM", "nodir"},
        {"A\\B\\X.COM", "A\\B"},
        {"C:\\TSR\\X.COM", "C:\\TSR"},
        {"C:TSR\\X.COM", "C:TSR"},
        {"TSR\\\\X.COM", "TSR"},
        {"..\\X.COM", ".."},
    };
    for (const auto& [path, folder] : paths) {
        EXPECT_EQ(folderOf(path), folder) << path;
    }
}

}  // namespace
}  // namespace sx::dos
