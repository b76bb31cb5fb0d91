#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/FileSystem.h"
#include "settingsfile/SettingsBlock.h"
#include "settingsfile/SettingsReader.h"

namespace sx {

// What may be told about a stored password: never a character of it.
struct PasswordFacts {
    int lengthByte = 0;  // the stored length byte, as it stands
    int length = 0;      // characters read, without a trailing carriage return
    bool carriageReturn = false;
    bool set() const { return length > 0 || carriageReturn; }
};

// A file's settings block: decoded as the dialogue reads it, with the bytes that the dialogue
// only ever writes (tick words, the pop-up's row offsets) and what may be told of both passwords.
struct StoredSettings {
    StoredSettings() = default;
    // The bytes and the decoded settings may hold a password: nothing of them stays behind.
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    SettingsBlock settings;
    std::vector<std::uint8_t> block;  // bytes 0 to 89
    PasswordFacts password;
    PasswordFacts masterPassword;

    std::uint16_t word(unsigned offset) const;
    std::array<std::uint16_t, 5> popupRowOffsets() const;
};

// The five pop-up row offsets in a settings block's bytes.
std::array<std::uint16_t, 5> popupRowOffsetsIn(const std::vector<std::uint8_t>& block);

// Reads the block of an open file. On versionMismatch only settings.versionDate is filled;
// on tooShort nothing is. Throws FileFailure when a read fails.
ReadResult readStoredSettings(TargetFile& file, StoredSettings& stored);

}  // namespace sx
