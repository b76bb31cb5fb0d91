#pragma once

namespace sx {

// The steps of the password question.
enum class PasswordStep {
    oldPassword,  // proving knowledge of the stored password
    newPassword,  // the first entry of the new password
    retype,       // the same entry again
    accepted,     // newPassword() is the password to store
    bypassed,     // the password is left alone and nothing is stored
};

}  // namespace sx
