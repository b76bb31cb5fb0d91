/*
 * Drives the password dialogue through whole conversations and compares every reply with a table.
 * Each script starts a fresh dialogue from a stored password and a bypass setting, then feeds it
 * answers one at a time, checking the message returned and the step that follows. The order of
 * exchanges matters, because the dialogue remembers the new password between NEW and RE-TYPE and
 * may give up the stored one along the way. Where a script ends in acceptance, the text to be
 * stored is compared as well.
 */
#include "questions/PasswordDialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sx {
namespace {

// The messages are spelled out here rather than taken from the dialogue, so a change to the
// wording the user sees fails the test.
constexpr const char* oldWrong =
    "Error:  Old password incorrect.  Must know OLD password to change.";
constexpr const char* lengthBad =
    "Error:  Password length bad.  Must be between 4 and 14 characters.";
constexpr const char* illegal = "Error:  Illegal characters in password.";
constexpr const char* mismatch = "Error:  Passwords don't match.  Please re-enter NEW password.";
constexpr const char* differ = "Error:  New password must be different from old.";
// An accepted answer returns an empty message, even where the dialogue only moves on to its next
// step.
constexpr const char* none = "";

using Step = PasswordStep;

// One answer as typed without its Enter, the message it must return, and the step the dialogue
// must be in afterwards.
struct Exchange {
    std::string answer;
    const char* message;
    Step next;
};

struct Script {
    const char* name;
    // Empty means that no password is stored. Otherwise the text includes its carriage return,
    // which is part of what the file keeps.
    std::string stored;
    // Permission alone is not enough: '$' bypasses only while nothing is stored, as the scripts
    // with "secret" and true show.
    bool bypassAllowed;
    std::vector<Exchange> exchanges;
    std::string newPassword;  // what is to be stored once accepted
};

// A std::string, not a literal, so that "secret" + cr joins the two.
const std::string cr = "\r";

TEST(PasswordDialogue, FollowsItsStateTable) {
    // Length is judged before characters: "$" alone is too short, while "$abc" has four characters
    // and is illegal. A leading '@' is dropped and suppresses the carriage return, so "@" counts
    // as empty and "@abcdefghijklmn" stores fourteen characters. The check against the old
    // password ignores that carriage return, but RE-TYPE does not, so "abcd" and "@abcd" differ
    // there. Entries are folded to lower case, which is why "WXYZ" confirms "wxyz".
    const Script scripts[] = {
        {"nothing stored: no OLD step, NEW then RE-TYPE sets it",
         "",
         false,
         {{"abcd", none, Step::retype}, {"abcd", none, Step::accepted}},
         "abcd" + cr},
        {"nothing stored: Enter alone at NEW is too short",
         "",
         false,
         {{"", lengthBad, Step::newPassword}},
         ""},
        {"OLD: Enter alone keeps the stored password, carriage return included",
         "secret" + cr,
         false,
         {{"", none, Step::accepted}},
         "secret" + cr},
        {"OLD: the stored password in any case leads to NEW; Enter there keeps it",
         "secret" + cr,
         false,
         {{"SeCrEt", none, Step::newPassword}, {"", none, Step::accepted}},
         "secret" + cr},
        {"OLD: a wrong answer asks OLD again, then the right one passes",
         "secret" + cr,
         false,
         {{"secrets", oldWrong, Step::oldPassword},
          {"$", oldWrong, Step::oldPassword},
          {"secret", none, Step::newPassword}},
         ""},
        {"NEW: a wrong length, then an illegal character, stay at NEW",
         "",
         false,
         {{"abc", lengthBad, Step::newPassword},
          {"abcdefghijklmno", lengthBad, Step::newPassword},
          {"abc.", illegal, Step::newPassword},
          {"ab/cd", illegal, Step::newPassword},
          {"it's", illegal, Step::newPassword},
          {"@", lengthBad, Step::newPassword}},
         ""},
        {"NEW: the stored text again is refused, with or without '@'",
         "secret" + cr,
         false,
         {{"secret", none, Step::newPassword},
          {"secret", differ, Step::newPassword},
          {"@SECRET", differ, Step::newPassword}},
         ""},
        {"RE-TYPE: a wrong length or Enter with nothing stored stay at RE-TYPE",
         "",
         false,
         {{"abcd", none, Step::retype},
          {"abc", lengthBad, Step::retype},
          {"", lengthBad, Step::retype},
          {"ab.d", illegal, Step::retype},
          {"abcd", none, Step::accepted}},
         "abcd" + cr},
        {"RE-TYPE: another valid text goes back to NEW",
         "",
         false,
         {{"abcd", none, Step::retype},
          {"abce", mismatch, Step::newPassword},
          {"wxyz", none, Step::retype},
          {"WXYZ", none, Step::accepted}},
         "wxyz" + cr},
        {"RE-TYPE: Enter alone with a password stored is a mismatch",
         "secret" + cr,
         false,
         {{"secret", none, Step::newPassword},
          {"better", none, Step::retype},
          {"", mismatch, Step::newPassword}},
         ""},
        {"RE-TYPE: entries differing only in '@' do not match",
         "",
         false,
         {{"abcd", none, Step::retype}, {"@abcd", mismatch, Step::newPassword}},
         ""},
        {"'@' and fourteen characters store fourteen characters, no carriage return",
         "",
         false,
         {{"@abcdefghijklmn", none, Step::retype}, {"@ABCDEFGHIJKLMN", none, Step::accepted}},
         "abcdefghijklmn"},
        {"fourteen legal characters of every kind store fifteen with the carriage return",
         "",
         false,
         {{"az09-= [];,xyz", none, Step::retype}, {"az09-= [];,xyz", none, Step::accepted}},
         "az09-= [];,xyz" + cr},
        {"'$' bypasses at NEW when nothing is stored and the bypass is allowed",
         "",
         true,
         {{"$", none, Step::bypassed}},
         ""},
        {"'$' bypasses at RE-TYPE, also after rejected entries",
         "",
         true,
         {{"ab", lengthBad, Step::newPassword},
          {"abcd", none, Step::retype},
          {"$anything", none, Step::bypassed}},
         ""},
        {"'$' is an ordinary character when a password is stored",
         "secret" + cr,
         true,
         {{"secret", none, Step::newPassword},
          {"$", lengthBad, Step::newPassword},
          {"$abc", illegal, Step::newPassword}},
         ""},
        {"'$' is an ordinary character without the bypass",
         "",
         false,
         {{"$", lengthBad, Step::newPassword}},
         ""},
        {"a stored password of fourteen characters and a carriage return is kept at OLD",
         "abcdefghijklmn" + cr,
         false,
         {{"", none, Step::accepted}},
         "abcdefghijklmn" + cr},
        {"... and at NEW",
         "abcdefghijklmn" + cr,
         false,
         {{"ABCDEFGHIJKLMN", none, Step::newPassword}, {"", none, Step::accepted}},
         "abcdefghijklmn" + cr},
        {"a stored password the checks refuse: Enter at OLD shows its message once, then NEW",
         "abc" + cr,
         false,
         {{"", lengthBad, Step::newPassword},
          {"", lengthBad, Step::newPassword},
          {"abcd", none, Step::retype},
          {"abcd", none, Step::accepted}},
         "abcd" + cr},
        {"a stored password with a character the checks refuse",
         "Upper" + cr,
         false,
         {{"", illegal, Step::newPassword}},
         ""},
    };
    // The scripts share one test, so a failed EXPECT lets the later ones run, while the ASSERT
    // below ends them all. The trace names the script that failed.
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.name);
        PasswordDialogue dialogue(SecretText(script.stored), script.bypassAllowed);
        // The first step depends only on whether something is stored. Even a stored "abc", which
        // the length check refuses, begins at OLD; Enter there returns the length message, and
        // from NEW on the dialogue acts as if nothing were stored.
        EXPECT_EQ(dialogue.step(), script.stored.empty() ? Step::newPassword : Step::oldPassword);
        for (const auto& exchange : script.exchanges) {
            // Each exchange needs a dialogue that still takes answers. A script that finishes too
            // early stops here instead of feeding answers to a closed dialogue.
            ASSERT_FALSE(dialogue.finished()) << "before '" << exchange.answer << "'";
            EXPECT_EQ(dialogue.answer(SecretText(exchange.answer)), exchange.message)
                << "'" << exchange.answer << "'";
            // Message and step are checked separately because the same message can leave different
            // steps: a bad length stays at NEW or at RE-TYPE, wherever it was typed.
            EXPECT_EQ(dialogue.step(), exchange.next) << "after '" << exchange.answer << "'";
        }
        // Scripts that end at another step leave newPassword empty in the table, and it is not
        // compared. Keeping the old password is also acceptance, and then the stored text must
        // come back unaltered, carriage return included.
        if (dialogue.step() == Step::accepted) {
            EXPECT_EQ(dialogue.newPassword().view(), script.newPassword);
        }
    }
}

}  // namespace
}  // namespace sx
