#pragma once

namespace sx {

struct RunContext;

// The password question: the unlock password, or the master password in masterMode. Leaves
// newPassword and passwordChanged for the writer unless the password was bypassed.
void askPassword(RunContext& run);

}  // namespace sx
