#pragma once

#include <string_view>

#include "platform/SecretText.h"
#include "questions/PasswordStep.h"

namespace sx {

// The characters a password may hold: these 43 and the carriage return.
inline constexpr std::string_view legalPasswordChars =
    "abcdefghijklmnopqrstuvwxyz1234567890-= [];,";

// The steps of the password question as a state machine fed with answers; it knows no screen.
// Every password it holds, and every form of one it works with, is a secret text or a view
// of one, so none is left behind when it goes.
class PasswordDialogue {
public:
    // currentPassword: the stored password, decoded (possibly ending with a carriage return);
    // bypassAllowed: "$" skips the password when none is stored.
    PasswordDialogue(SecretText currentPassword, bool bypassAllowed);
    PasswordDialogue(const PasswordDialogue&) = delete;
    PasswordDialogue& operator=(const PasswordDialogue&) = delete;

    PasswordStep step() const { return step_; }
    bool finished() const {
        return step_ == PasswordStep::accepted || step_ == PasswordStep::bypassed;
    }
    // Takes the answer to the current step, as typed; an answer beginning with "!" abandons the
    // run and never reaches this. Returns the message to show, or an empty text.
    std::string_view answer(const SecretText& text);
    // The password to store once accepted: lower case, with a carriage return unless "@" said not.
    const SecretText& newPassword() const { return newPassword_; }

private:
    std::string_view answerOld(const SecretText& text);
    std::string_view answerEntry(const SecretText& text);
    std::string_view takeEntry(std::string_view candidate, bool appendEnter, bool kept);
    std::string_view finish(std::string_view candidate, bool appendEnter);
    // The stored password without its carriage return.
    std::string_view oldText() const;

    SecretText currentPassword_;
    bool bypassAllowed_;
    PasswordStep step_;
    SecretText firstEntry_;
    bool firstAppendEnter_ = false;
    SecretText newPassword_;
};

}  // namespace sx
