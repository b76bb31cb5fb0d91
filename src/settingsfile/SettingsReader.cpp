#include "settingsfile/SettingsReader.h"

#include <algorithm>
#include <string>

#include "settingsfile/FieldEncoding.h"

namespace sx {
namespace {

// Reads bytes of an open file, noting each in `asRead`, and keeps the first failure; from
// then on nothing more is read and every byte reads as 0.
class ByteSource {
public:
    ByteSource(TargetFile& file, BlockBytes& asRead) : file_(file), asRead_(asRead) {}
    std::uint8_t readByte(unsigned offset) {
        std::uint8_t byte = 0;
        if (status_.ok()) {
            status_ = file_.readByte(offset, byte);
        }
        if (!status_.ok()) {
            return 0;
        }
        asRead_.note(offset, byte);
        return byte;
    }
    const FileStatus& status() const { return status_; }

private:
    TargetFile& file_;
    BlockBytes& asRead_;
    FileStatus status_;
};

// The leading decimal digits of a field (0 when it starts with anything else).
int readDigits(ByteSource& file, unsigned offset, unsigned count) {
    int value = 0;
    for (unsigned i = 0; i < count; ++i) {
        std::uint8_t byte = file.readByte(offset + i);
        if (byte < '0' || byte > '9') {
            break;
        }
        value = value * 10 + (byte - '0');
    }
    return value;
}

SecretText readPassword(ByteSource& file, PasswordField field) {
    // A length above the field's capacity reads the field and never what lies behind it.
    unsigned length =
        std::min<unsigned>(file.readByte(passwordLengthOffset(field)), offsets::passwordCapacity);
    SecretText password;
    for (unsigned i = 0; i < length; ++i) {
        password.push_back(passwordCharacter(file.readByte(passwordOffset(field) + i)));
    }
    return password;
}

void decodeOtherSettings(ByteSource& file, SettingsBlock& s) {
    s.lockTimeout.value = readDigits(file, offsets::lockTimeoutSecs, 4);
    s.warnTime.value = readDigits(file, offsets::warnTimeSecs, 4);
    s.blankTime.value = readDigits(file, offsets::blankTimeSecs, 4);
    s.warnBeep.value = file.readByte(offsets::warnBeepTicks);
    s.popup.value = file.readByte(offsets::popupEnabled);
    s.popupCorner.value.row = file.readByte(offsets::popupRow);
    s.popupCorner.value.column = file.readByte(offsets::popupCol);
    s.alertBeep.value = file.readByte(offsets::alertBeepTicks);
    s.idleTime.value = readDigits(file, offsets::idleSecs, 1);
    s.multiplex.value = file.readByte(offsets::multiplexId);
    s.clockVector.value = file.readByte(offsets::clockVector);
    s.hotkeyMask.value = file.readByte(offsets::hotkeyMask);
}

ReadResult decodeBlock(ByteSource& file, bool masterMode, SettingsBlock& settings) {
    settings.versionDate.clear();
    for (unsigned i = 0; i < utilityVersionDate.size(); ++i) {
        settings.versionDate += static_cast<char>(file.readByte(offsets::versionDate + i));
    }
    if (settings.versionDate != utilityVersionDate) {
        return ReadResult::versionMismatch;
    }
    settings.passwordField = masterMode ? PasswordField::master : PasswordField::unlock;
    settings.password.value = readPassword(file, settings.passwordField);
    if (!masterMode) {
        decodeOtherSettings(file, settings);
    }
    return ReadResult::ok;
}

}  // namespace

ReadResult decodeSettings(TargetFile& file, bool masterMode, SettingsBlock& settings,
                          FileStatus& status) {
    std::uint64_t size = 0;
    status = file.size(size);
    if (!status.ok()) {
        return ReadResult::failed;
    }
    if (size < offsets::blockEnd) {
        return ReadResult::tooShort;
    }
    ByteSource bytes(file, settings.asRead);
    ReadResult result = decodeBlock(bytes, masterMode, settings);
    status = bytes.status();
    return status.ok() ? result : ReadResult::failed;
}

}  // namespace sx
