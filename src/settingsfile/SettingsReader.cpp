#include "settingsfile/SettingsReader.h"

#include <algorithm>
#include <string>

#include "settingsfile/HotkeyNames.h"

namespace sx {
namespace {

// Reads bytes of an open file and keeps the first failure; from then on nothing more is read
// and every byte reads as 0.
class ByteSource {
public:
    explicit ByteSource(TargetFile& file) : file_(file) {}
    std::uint8_t readByte(unsigned offset) {
        std::uint8_t byte = 0;
        if (status_.ok()) {
            status_ = file_.readByte(offset, byte);
        }
        return status_.ok() ? byte : 0;
    }
    const FileStatus& status() const { return status_; }

private:
    TargetFile& file_;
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

std::string readPassword(ByteSource& file, unsigned fieldOffset, unsigned lengthOffset) {
    // A length above the field's capacity reads the field and never what lies behind it.
    unsigned length = std::min<unsigned>(file.readByte(lengthOffset), offsets::passwordCapacity);
    std::string password;
    for (unsigned i = 0; i < length; ++i) {
        password += static_cast<char>(255 - file.readByte(fieldOffset + i));
    }
    return password;
}

void decodeOtherSettings(ByteSource& file, SettingsBlock& s) {
    s.lockTimeoutSecs = readDigits(file, offsets::lockTimeoutSecs, 4);
    s.warnTimeSecs = readDigits(file, offsets::warnTimeSecs, 4);
    s.blankTimeSecs = readDigits(file, offsets::blankTimeSecs, 4);
    s.warnBeepTicks = file.readByte(offsets::warnBeepTicks);
    s.popupEnabled = file.readByte(offsets::popupEnabled);
    s.popupText = popupTextFor(s.popupEnabled);
    s.popupRow = file.readByte(offsets::popupRow);
    s.popupCol = file.readByte(offsets::popupCol);
    s.alertBeepTicks = file.readByte(offsets::alertBeepTicks);
    s.idleSecs = readDigits(file, offsets::idleSecs, 1);
    s.multiplexId = file.readByte(offsets::multiplexId);
    s.clockVector = file.readByte(offsets::clockVector);
    s.clockText = clockTextFor(s.clockVector);
    s.hotkeyMask = file.readByte(offsets::hotkeyMask);
    s.hotkeyText = std::string(hotkeyName(s.hotkeyMask));
}

ReadResult decodeBlock(ByteSource& file, bool masterMode, SettingsBlock& settings) {
    settings.versionDate.clear();
    for (unsigned i = 0; i < utilityVersionDate.size(); ++i) {
        settings.versionDate += static_cast<char>(file.readByte(offsets::versionDate + i));
    }
    if (settings.versionDate != utilityVersionDate) {
        return ReadResult::versionMismatch;
    }
    settings.passwordFieldOffset =
        static_cast<int>(masterMode ? offsets::masterPassword : offsets::unlockPassword);
    settings.passwordLengthOffset = static_cast<int>(masterMode ? offsets::masterPasswordLength
                                                                : offsets::unlockPasswordLength);
    settings.currentPassword =
        readPassword(file, static_cast<unsigned>(settings.passwordFieldOffset),
                     static_cast<unsigned>(settings.passwordLengthOffset));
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
    ByteSource bytes(file);
    ReadResult result = decodeBlock(bytes, masterMode, settings);
    status = bytes.status();
    return status.ok() ? result : ReadResult::failed;
}

}  // namespace sx
