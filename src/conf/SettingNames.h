#pragma once

#include <optional>
#include <string_view>

#include "screen/QuestionId.h"

namespace sx {

// The names by which `sxconf set` names the settings, one per question: lock, password, warn,
// warn-beep, popup, popup-pos, blank, alert-beep, hotkey, idle, multiplex, clock.
std::optional<QuestionId> questionNamed(std::string_view name);
std::string_view settingName(QuestionId id);

}  // namespace sx
