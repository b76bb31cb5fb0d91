/*
 * Checks that the words stored in the generated sample file agree with its settings, and that
 * secondsToTicks rounds to the nearest tick.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "settingsfile/SampleFile.h"
#include "settingsfile/Ticks.h"
#include "support/TestRun.h"

namespace sx {
namespace {

// The low byte comes first: 84 and 21 give 84 + 21 * 256 = 5460.
std::uint16_t word(const std::vector<std::uint8_t>& b, unsigned offset) {
    return static_cast<std::uint16_t>(b[offset] | (b[offset + 1] << 8));
}

TEST(SampleFile, TickWordsAndRowOffsetsAgreeWithTheSettings) {
    auto b = sampleFileBytes();
    // At 18.2 ticks a second, 300 s give 5460, 285 s give 5187 and 5 s give 91.
    EXPECT_EQ(word(b, 32), 5460);
    EXPECT_EQ(word(b, 34), 5187);
    EXPECT_EQ(word(b, 66), 0);
    EXPECT_EQ(word(b, 30), 91);
    // Byte offsets into an 80-column text screen with two bytes per cell. Row 5, column 11 gives 4
    // * 160 + 10 * 2 = 660; the last entry lies two cells further right than the others.
    const std::uint16_t rows[] = {660, 820, 980, 1140, 1304};
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(word(b, 36 + 2 * i), rows[i]) << i;
    }
    EXPECT_EQ(std::string(b.begin() + 81, b.begin() + 88), "11apr91");
    // The program behind the block, up to its "$"-terminated note, is all there.
    ASSERT_GT(b.size(), 102U);
    EXPECT_EQ(b[90], 0xB4);
    EXPECT_EQ(b.back(), '$');
    EXPECT_EQ(std::string(b.begin() + 102, b.begin() + 112), "Stand-in p");
}

TEST(Ticks, RoundToTheNearestTick) {
    // 9 s are 163.8 ticks and round up, 6 s are 109.2 and round down. 3599 s still fit a 16-bit
    // word.
    const std::pair<int, int> cases[] = {{1, 18},       {6, 109},      {9, 164},     {90, 1638},
                                         {1800, 32760}, {1801, 32778}, {3599, 65502}};
    for (auto [seconds, ticks] : cases) {
        EXPECT_EQ(secondsToTicks(seconds), ticks) << seconds;
    }
}

}  // namespace
}  // namespace sx
