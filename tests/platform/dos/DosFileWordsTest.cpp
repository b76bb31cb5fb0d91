// The DOS file layer's pure parts: DOS's words for its error codes, and which names DOS would
// open as typed.
#include <gtest/gtest.h>

#include "platform/dos/DosErrorText.h"
#include "platform/dos/DosFileName.h"

namespace sx::dos {
namespace {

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

TEST(DosFileNameTest, TakesOnlyNamesThatDosOpensAsTyped) {
    const struct {
        const char* name;
        bool fits;
    } names[] = {
        {"Sentinex.com", true},           {"SENTINEX", true},       {"C:\\TSR\\SENTINEX.COM", true},
        {"..\\old/X.COM", true},          {"D:X.COM", true},        {"", true},
        {"sentinex-old.com", false},      {"SENTINEX.COMX", false}, {"A.B.C", false},
        {"C:\\LONGFOLDER\\X.COM", false},
    };
    for (const auto& [name, fits] : names) {
        EXPECT_EQ(fitsShortNames(name), fits) << name;
    }
}

}  // namespace
}  // namespace sx::dos
