#include <gtest/gtest.h>

#include <string_view>

#include "screen/Names.h"
#include "screen/SpokenText.h"

namespace sx {
namespace {

TEST(SpokenLine, LosesTheBlanksOfTheLayoutAndGetsTheNames) {
    EXPECT_EQ(spokenLine("  NEW \xFE password?  Min: 4 chars   "),
              "NEW " + std::string(productName) + " password? Min: 4 chars");
    EXPECT_EQ(spokenLine("   "), "");
}

// A page with a picture to the right of its text, a ruler above the picture, and a line whose
// words are set apart by a wide gap of their own.
constexpr std::string_view pictured[] = {
    "     The mark (\xFB) shows        123456789:1234",
    "the corner you give.     1 \xFB\xCD\xCD\xCD\xCD\xB8",
    "Keep it short.           2 \xB3 Locked \xB3\xB0\xB0",
    " ",
    "                         3   \xB0\xB0\xB0\xB0\xB0\xB0",
    "     \xFD -all        : Asks more.",
};

TEST(HelpWords, AreTheTextWithoutItsPictures) {
    EXPECT_EQ(helpWords(pictured), "The mark (\xFB) shows the corner you give. Keep it short. " +
                                       std::string(utilityName) + " -all : Asks more.");
}

}  // namespace
}  // namespace sx
