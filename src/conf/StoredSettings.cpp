/*
 * Decodes a file's settings block twice, once for the master password and once for the settings,
 * then reads its raw bytes for what is looked up by offset. Both passwords are reduced to facts as
 * the last step. The word lookups index the raw bytes unchecked, so they need a read that returned
 * ok first.
 */
#include "conf/StoredSettings.h"

#include <string>

#include "conf/FileFailure.h"
#include "platform/Wipe.h"
#include "settingsfile/FieldEncoding.h"

namespace sx {
namespace {

// Empties the caller's password. For "ab" and a carriage return the length is 2 and carriageReturn
// is true.
PasswordFacts factsOf(SecretText& password, std::uint8_t lengthByte) {
    PasswordFacts facts;
    facts.lengthByte = lengthByte;
    facts.carriageReturn = !password.empty() && password.back() == carriageReturn;
    facts.length = static_cast<int>(password.size()) - (facts.carriageReturn ? 1 : 0);
    // The characters are not needed beyond this point.
    password.clear();
    return facts;
}

std::uint16_t wordIn(const std::vector<std::uint8_t>& block, unsigned offset) {
    return wordOf(block[offset], block[offset + 1]);
}

}  // namespace

StoredSettings::~StoredSettings() {
    wipe(block);
}

std::uint16_t StoredSettings::word(unsigned offset) const {
    return wordIn(block, offset);
}

std::array<std::uint16_t, 5> StoredSettings::popupRowOffsets() const {
    return popupRowOffsetsIn(block);
}

std::array<std::uint16_t, 5> popupRowOffsetsIn(const std::vector<std::uint8_t>& block) {
    std::array<std::uint16_t, 5> words{};
    for (unsigned i = 0; i < words.size(); ++i) {
        words[i] = wordIn(block, offsets::popupRowOffsets + 2 * i);
    }
    return words;
}

ReadResult readStoredSettings(TargetFile& file, StoredSettings& stored) {
    SettingsBlock master;
    FileStatus status;
    ReadResult result = decodeSettings(file, true, master, status);
    throwIfFailed(status);
    // Copied before the result is examined, so that a version mismatch still reports the date.
    stored.settings.versionDate = master.versionDate;
    if (result != ReadResult::ok) {
        return result;
    }
    decodeSettings(file, false, stored.settings, status);
    throwIfFailed(status);
    // Without this a second read into the same object would append, and offsets would find the old
    // bytes.
    stored.block.clear();
    for (unsigned offset = 0; offset < offsets::blockEnd; ++offset) {
        std::uint8_t byte = 0;
        throwIfFailed(file.readByte(offset, byte));
        stored.block.push_back(byte);
    }
    stored.password =
        factsOf(stored.settings.password.value, stored.block[offsets::unlockPasswordLength]);
    stored.masterPassword =
        factsOf(master.password.value, stored.block[offsets::masterPasswordLength]);
    return result;
}

}  // namespace sx
