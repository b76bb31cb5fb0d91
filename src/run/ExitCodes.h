#pragma once

namespace sx::exitCodes {

inline constexpr int completed = 2;
inline constexpr int versionMismatch = 2;
inline constexpr int abandoned = 1;
inline constexpr int fatal = 255;
// The keyboard gave no more keys (only a scripted keyboard runs out); never a process's.
inline constexpr int keysExhausted = -1;

}  // namespace sx::exitCodes
