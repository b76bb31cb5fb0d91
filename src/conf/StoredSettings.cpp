#include "conf/StoredSettings.h"

#include <string>

namespace sx {
namespace {

PasswordFacts factsOf(std::string& password, std::uint8_t lengthByte) {
    PasswordFacts facts;
    facts.lengthByte = lengthByte;
    facts.carriageReturn = !password.empty() && password.back() == carriageReturn;
    facts.length = static_cast<int>(password.size()) - (facts.carriageReturn ? 1 : 0);
    // The characters are not needed beyond this point.
    password.assign(password.size(), '\0');
    password.clear();
    return facts;
}

}  // namespace

std::uint16_t StoredSettings::word(unsigned offset) const {
    return static_cast<std::uint16_t>(block[offset] | (block[offset + 1] << 8));
}

std::array<std::uint16_t, 5> StoredSettings::popupRowOffsets() const {
    std::array<std::uint16_t, 5> words{};
    for (unsigned i = 0; i < words.size(); ++i) {
        words[i] = word(offsets::popupRowOffsets + 2 * i);
    }
    return words;
}

ReadResult readStoredSettings(TargetFile& file, StoredSettings& stored) {
    SettingsBlock master;
    ReadResult result = decodeSettings(file, true, master);
    stored.settings.versionDate = master.versionDate;
    if (result != ReadResult::ok) {
        return result;
    }
    decodeSettings(file, false, stored.settings);
    stored.block.clear();
    for (unsigned offset = 0; offset < offsets::blockEnd; ++offset) {
        stored.block.push_back(file.readByte(offset));
    }
    stored.password =
        factsOf(stored.settings.currentPassword, stored.block[offsets::unlockPasswordLength]);
    stored.masterPassword =
        factsOf(master.currentPassword, stored.block[offsets::masterPasswordLength]);
    return result;
}

}  // namespace sx
