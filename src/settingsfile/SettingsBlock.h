#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SecretText.h"
#include "settingsfile/BlockLayout.h"
#include "settingsfile/Corner.h"
#include "settingsfile/Setting.h"

namespace sx {

inline constexpr char carriageReturn = '\r';

// Which of the file's two passwords a run edits.
enum class PasswordField { unlock, master };

// The bytes of the settings block that were read, as the file held them then. They may hold
// a stored password, so they are wiped when they go.
struct BlockBytes {
    static constexpr std::size_t size = offsets::blockEnd - offsets::blockStart;
    std::array<std::uint8_t, size> bytes{};
    std::array<bool, size> read{};  // by offset from the block's start

    void note(unsigned offset, std::uint8_t byte) {
        if (offset >= offsets::blockStart && offset < offsets::blockEnd) {
            bytes[offset - offsets::blockStart] = byte;
            read[offset - offsets::blockStart] = true;
        }
    }

    BlockBytes() = default;
    BlockBytes(const BlockBytes&) = default;
    BlockBytes& operator=(const BlockBytes&) = default;
    ~BlockBytes() {
        volatile std::uint8_t* data = bytes.data();
        for (std::size_t i = 0; i < size; ++i) {
            data[i] = 0;
        }
    }
};

// The settings of a file's block, each in its own type and knowing whether the run changed it.
// Bytes that the file may hold beyond the values an answer gives are kept as they are, so
// that they can be shown and checked.
struct SettingsBlock {
    std::string versionDate;
    BlockBytes asRead;  // compared with the file by the writer just before it commits
    PasswordField passwordField = PasswordField::unlock;
    Setting<SecretText> password;  // the characters, decoded; may end with a carriage return

    Setting<int> lockTimeout;           // seconds
    Setting<int> warnTime;              // seconds; 0: no warning tone
    Setting<int> blankTime;             // seconds; 0: no blanking
    Setting<int> idleTime;              // seconds
    Setting<int> warnBeep;              // ticks
    Setting<int> alertBeep;             // ticks; 0: no advisory tone
    Setting<std::uint8_t> popup;        // 1: the window appears, 0: it does not
    Setting<Corner> popupCorner;        // where the window appears
    Setting<std::uint8_t> multiplex;    // the multiplex number on interrupt 2Fh
    Setting<std::uint8_t> clockVector;  // the clock interrupt hooked (see clockVectors)
    Setting<std::uint8_t> hotkeyMask;   // right Shift 1, left Shift 2, Ctrl 4, Alt 8
};

// Takes a new password in place of the stored one, whose characters are wiped.
inline void changePassword(SettingsBlock& settings, const SecretText& password) {
    settings.password.change(password.copy());
}

}  // namespace sx
