// The password dialogue leaves no copy of a password behind: fed its answers on a stack of the
// test's own and scanned as soon as it returns, before any later frame could cover what it
// left, that stack holds no stretch of the password as typed or folded to lower case. The
// dialogue itself, which keeps the passwords it needs, is the test's.
#include <gtest/gtest.h>

#include "questions/PasswordDialogue.h"
#include "support/StackScan.h"

namespace sx {
namespace {

// Typed in capitals, so that the folded copies are looked for too.
const std::string typed = "ZQ9;XJ-W[K";
const std::string folded = "zq9;xj-w[k";

TEST(PasswordLeftovers, TheDialogueLeavesNoStretchOfAPasswordOnTheStack) {
    const struct {
        const char* name;
        std::string stored;
        std::vector<std::string> answers;
        PasswordStep step;
    } cases[] = {
        {"a new password, typed twice", "", {typed, typed}, PasswordStep::accepted},
        {"a new password without its Enter",
         "",
         {"@" + typed, "@" + typed},
         PasswordStep::accepted},
        {"a retyping that does not match", "", {typed, "wrong999"}, PasswordStep::newPassword},
        {"the same as the stored one",
         "other123\r",
         {"other123", typed + typed},
         PasswordStep::newPassword},
        {"the stored one proven", folded + "\r", {typed}, PasswordStep::newPassword},
        {"the stored one kept with Enter", folded + "\r", {"", ""}, PasswordStep::accepted},
        {"a wrong old one", folded + "\r", {"wrong999"}, PasswordStep::oldPassword},
    };
    for (const auto& c : cases) {
        PasswordDialogue dialogue(SecretText(c.stored), false);
        std::vector<std::string> found = test::leftOnStack(
            [&] {
                for (const std::string& answer : c.answers) {
                    dialogue.answer(SecretText(answer));
                }
            },
            {typed, folded});
        EXPECT_EQ(dialogue.step(), c.step) << c.name;
        EXPECT_EQ(found, std::vector<std::string>()) << c.name;
    }
}

}  // namespace
}  // namespace sx
