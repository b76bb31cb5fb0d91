#pragma once

#include "questions/Asked.h"

namespace sx {

struct RunContext;

// The password question: the unlock password, or the master password in masterMode. Leaves
// newPassword and passwordChanged for the writer unless the password was bypassed.
Asked askPassword(RunContext& run);

}  // namespace sx
