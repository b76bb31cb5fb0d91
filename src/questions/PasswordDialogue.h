#pragma once

#include <string>
#include <string_view>

#include "questions/PasswordStep.h"

namespace sx {

// The characters a password may hold: these 43 and the carriage return.
inline constexpr std::string_view legalPasswordChars =
    "abcdefghijklmnopqrstuvwxyz1234567890-= [];,";

// The steps of the password question as a state machine fed with answers; it knows no screen.
class PasswordDialogue {
public:
    // currentPassword: the stored password, decoded (possibly ending with a carriage return);
    // bypassAllowed: "$" skips the password when none is stored.
    PasswordDialogue(std::string currentPassword, bool bypassAllowed);
    ~PasswordDialogue();
    PasswordDialogue(const PasswordDialogue&) = delete;
    PasswordDialogue& operator=(const PasswordDialogue&) = delete;

    PasswordStep step() const { return step_; }
    bool finished() const {
        return step_ == PasswordStep::accepted || step_ == PasswordStep::bypassed;
    }
    // Takes the answer to the current step, as typed; an answer beginning with "!" abandons the
    // run and never reaches this. Returns the message to show, or an empty text.
    std::string_view answer(std::string_view text);
    // The password to store once accepted: lower case, with a carriage return unless "@" said not.
    const std::string& newPassword() const { return newPassword_; }

private:
    std::string_view answerOld(std::string_view text);
    std::string_view answerEntry(std::string_view text);
    std::string_view takeEntry(const std::string& candidate, bool appendEnter, bool kept);
    std::string_view finish(const std::string& candidate, bool appendEnter);

    std::string currentPassword_;
    std::string oldText_;
    bool bypassAllowed_;
    PasswordStep step_;
    std::string firstEntry_;
    bool firstAppendEnter_ = false;
    std::string newPassword_;
};

}  // namespace sx
