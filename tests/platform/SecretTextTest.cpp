/*
 * Checks that a SecretText leaves none of its characters behind in memory and cannot be duplicated
 * by accident. SecretStorage supplies raw bytes in which a secret is built, so the tests can
 * search them after a move, a removal or the destructor. Further tests cover the fixed capacity
 * and the comparison of two secrets.
 */
#include "platform/SecretText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace sx {
namespace {

// Checked at compile time: an implicit copy would leave a second set of characters in memory
// unnoticed.
static_assert(!std::is_copy_constructible_v<SecretText> && !std::is_copy_assignable_v<SecretText>,
              "a secret is copied only with copy()");
static_assert(std::is_nothrow_move_constructible_v<SecretText>);

// A secret built in storage of the test's own, so that its bytes can be looked at after it went.
struct SecretStorage {
    // Aligned for SecretText because the object is constructed right inside this array.
    alignas(SecretText) unsigned char bytes[sizeof(SecretText)];
    // Placement new, so nothing destroys the object automatically: each test calls std::destroy_at
    // itself.
    SecretText& make(std::string_view text) { return *new (bytes) SecretText(text); }
    bool holds(std::string_view text) const {
        return std::search(std::begin(bytes), std::end(bytes), text.begin(), text.end()) !=
               std::end(bytes);
    }
};

TEST(SecretText, LeavesNothingWhereItWasAfterAMoveOrWhenItGoes) {
    SecretStorage moved;
    SecretText& source = moved.make("hunter22");
    SecretText taken(std::move(source));
    EXPECT_EQ(taken.view(), "hunter22");
    EXPECT_TRUE(source.empty());
    // Searches for the first four characters only, so a partly wiped secret is found too.
    EXPECT_FALSE(moved.holds("hunt"));
    std::destroy_at(&source);

    SecretStorage assigned;
    SecretText& target = assigned.make("oldpass1");
    target = std::move(taken);
    EXPECT_EQ(target.view(), "hunter22");
    EXPECT_TRUE(taken.empty());
    std::destroy_at(&target);
    // Looked at only after the destructor ran. Both the text that was replaced and the one moved
    // in must be gone.
    EXPECT_FALSE(assigned.holds("hunt"));
    EXPECT_FALSE(assigned.holds("oldp"));
}

TEST(SecretText, WipesTheCharactersTakenBackAndClearedAsWellAsTheRest) {
    SecretStorage storage;
    SecretText& text = storage.make("abcdefgh");
    text.pop_back();
    text.pop_back();
    EXPECT_EQ(text.view(), "abcdef");
    EXPECT_FALSE(storage.holds("fgh"));
    // "efg" would still be found if the removed "g" had merely been cut off by a shorter length.
    EXPECT_FALSE(storage.holds("efg"));
    text.clear();
    // Tested before the object is destroyed, so it is clear() itself that has to wipe.
    EXPECT_FALSE(storage.holds("abc"));
    std::destroy_at(&text);
}

TEST(SecretText, HoldsUpToItsCapacityAndRefusesMore) {
    std::string longest(SecretText::capacity, 'x');
    // The two characters beyond the capacity are dropped without an error, whereas push_back on a
    // full text reports false.
    SecretText text(longest + "yz");
    EXPECT_EQ(text.view(), longest);
    EXPECT_FALSE(text.push_back('y'));
    EXPECT_EQ(text.size(), SecretText::capacity);
    SecretText copied = text.copy();
    EXPECT_EQ(copied.view(), text.view());
}

// Covers a difference in the first and in the last character, and a text that is the beginning of
// the other, in both orders.
TEST(SecretText, SameSecretComparesWholeTexts) {
    const struct {
        std::string_view a, b;
        bool same;
    } cases[] = {
        {"abcd", "abcd", true}, {"abcd", "abce", false}, {"abcd", "abc", false},
        {"abc", "abcd", false}, {"", "", true},          {"xbcd", "abcd", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameSecret(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

}  // namespace
}  // namespace sx
