/*
 * Runs the password questions as a small state machine: step_ says which answer is awaited, answer
 * routes the text by it, and the returned text is an error message or empty. A stored password is
 * asked for first, then a new one, then the new one again. takeEntry checks entries and moves the
 * steps, and finish stores the result. A typed entry is lower-cased and gets a final Enter unless
 * it began with '@'.
 */
#include "questions/PasswordDialogue.h"

#include "questions/LetterCase.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {
namespace {

constexpr std::string_view oldIncorrect =
    "Error:  Old password incorrect.  Must know OLD password to change.";
constexpr std::string_view lengthBad =
    "Error:  Password length bad.  Must be between 4 and 14 characters.";
constexpr std::string_view illegalCharacters = "Error:  Illegal characters in password.";
constexpr std::string_view mismatch =
    "Error:  Passwords don't match.  Please re-enter NEW password.";
constexpr std::string_view mustDiffer = "Error:  New password must be different from old.";

constexpr std::size_t shortestPassword = 4;
constexpr std::size_t longestPassword = 14;

std::string_view withoutTrailingEnter(std::string_view text) {
    return !text.empty() && text.back() == carriageReturn ? text.substr(0, text.size() - 1) : text;
}

bool isLegal(char c) {
    return c == carriageReturn || legalPasswordChars.find(c) != std::string_view::npos;
}

// The length and character checks that every entry, kept or typed, goes through.
std::string_view entryFault(std::string_view candidate) {
    // A final Enter does not count, so a stored password of 14 characters plus Enter still passes.
    std::size_t length = withoutTrailingEnter(candidate).size();
    if (length < shortestPassword || length > longestPassword) {
        return lengthBad;
    }
    for (char c : candidate) {
        if (!isLegal(c)) {
            return illegalCharacters;
        }
    }
    return {};
}

}  // namespace

// step_ is chosen from the member, since the parameter has been moved from by then;
// currentPassword_ must therefore be declared before step_.
PasswordDialogue::PasswordDialogue(SecretText currentPassword, bool bypassAllowed)
    : currentPassword_(std::move(currentPassword)),
      bypassAllowed_(bypassAllowed),
      step_(currentPassword_.empty() ? PasswordStep::newPassword : PasswordStep::oldPassword) {}

std::string_view PasswordDialogue::oldText() const {
    return withoutTrailingEnter(currentPassword_.view());
}

std::string_view PasswordDialogue::answer(const SecretText& text) {
    return step_ == PasswordStep::oldPassword ? answerOld(text) : answerEntry(text);
}

std::string_view PasswordDialogue::answerOld(const SecretText& text) {
    if (!text.empty() && !sameSecret(lowerCased(text).view(), oldText())) {
        return oldIncorrect;
    }
    step_ = PasswordStep::newPassword;
    // Enter alone keeps the stored password. Should the stored one fail the checks (a file not
    // set up by this utility), its message shows once and the NEW prompt follows.
    return text.empty() ? takeEntry(currentPassword_.view(), false, true) : std::string_view{};
}

std::string_view PasswordDialogue::answerEntry(const SecretText& text) {
    // '$' is special only with no stored password and bypassAllowed_ set; otherwise it goes
    // through the usual checks.
    if (!text.empty() && text[0] == '$' && currentPassword_.empty() && bypassAllowed_) {
        step_ = PasswordStep::bypassed;
        return {};
    }
    if (text.empty()) {
        return takeEntry(currentPassword_.view(), false, true);
    }
    SecretText folded = lowerCased(text);
    if (folded[0] == '@') {
        return takeEntry(folded.view().substr(1), false, false);
    }
    return takeEntry(folded.view(), true, false);
}

std::string_view PasswordDialogue::takeEntry(std::string_view candidate, bool appendEnter,
                                             bool kept) {
    if (auto fault = entryFault(candidate); !fault.empty()) {
        // step_ stays as it is, so the next answer is taken for the same step.
        return fault;
    }
    if (step_ == PasswordStep::retype) {
        // The form must match too: 'secret' followed by '@secret' is a mismatch, and the new
        // password has to be entered afresh.
        if (!sameSecret(candidate, firstEntry_.view()) || appendEnter != firstAppendEnter_) {
            step_ = PasswordStep::newPassword;
            return mismatch;
        }
        return finish(candidate, appendEnter);
    }
    if (kept) {
        // The stored bytes already carry their Enter if they have one, so none is added.
        return finish(candidate, false);
    }
    // Compared without the old final Enter, so adding or dropping '@' alone does not count as a
    // new password.
    if (sameSecret(candidate, oldText())) {
        return mustDiffer;
    }
    firstEntry_ = SecretText(candidate);
    firstAppendEnter_ = appendEnter;
    step_ = PasswordStep::retype;
    return {};
}

std::string_view PasswordDialogue::finish(std::string_view candidate, bool appendEnter) {
    newPassword_ = SecretText(candidate);
    if (appendEnter) {
        newPassword_.push_back(carriageReturn);
    }
    step_ = PasswordStep::accepted;
    return {};
}

}  // namespace sx
