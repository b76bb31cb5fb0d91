#pragma once

#include <cstdint>
#include <string>

namespace sx::dos {

// The words DOS uses for the error code of a file call ("File not found", "Access denied"),
// or "DOS error N" for a code it has no words for.
std::string dosErrorText(std::uint16_t code);

// The words for the error code a critical-error handler receives ("Write protect error",
// "Drive not ready", "Read fault"); these are the file-call codes 19 to 31.
std::string criticalErrorText(std::uint8_t code);

}  // namespace sx::dos
