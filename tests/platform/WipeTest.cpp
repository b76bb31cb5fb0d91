#include "platform/Wipe.h"

#include <gtest/gtest.h>

namespace sx {
namespace {

// A wipe that moved the buffer would leave the secret behind in freed memory.
TEST(Wipe, EmptiesABufferInPlaceWhateverItHeldBefore) {
    std::string text;
    text.reserve(80);
    text = "secretpassword";
    text.resize(6);  // characters taken back still lie in the buffer
    const char* buffer = text.data();
    std::size_t capacity = text.capacity();
    wipe(text);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.data(), buffer);
    EXPECT_EQ(text.capacity(), capacity);

    std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
    bytes.pop_back();
    const std::uint8_t* items = bytes.data();
    wipe(bytes);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(bytes.data(), items);
}

}  // namespace
}  // namespace sx
