#include "settingsfile/SettingsReader.h"

#include <algorithm>
#include <string>

#include "settingsfile/FieldEncoding.h"
#include "settingsfile/FieldTable.h"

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
        // A failed read is not noted in asRead, so the writer won't compare a byte that was never
        // obtained.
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
        // Digits before the stop still count: "0300" gives 300 and "12 4" gives 12. The 0 returned
        // after a read failure ends the loop too.
        if (byte < '0' || byte > '9') {
            break;
        }
        value = value * 10 + (byte - '0');
    }
    return value;
}

SecretText readPassword(ByteSource& file, const FieldRow& field) {
    // A length above the field's capacity reads the field and never what lies behind it.
    unsigned length = std::min<unsigned>(file.readByte(field.secondAt), offsets::passwordCapacity);
    SecretText password;
    for (unsigned i = 0; i < length; ++i) {
        password.push_back(passwordCharacter(file.readByte(field.at + i)));
    }
    return password;
}

void readField(ByteSource& file, const FieldRow& field, SettingsBlock& s) {
    switch (field.form) {
        case FieldForm::byte:
        case FieldForm::choice:
            field.member.fill(s, file.readByte(field.at));
            break;
        case FieldForm::time:
        case FieldForm::shortTime:
            field.member.fill(s, readDigits(file, field.at, valueLength(field.form)));
            break;
        case FieldForm::password:
            if (field.password == s.passwordField) {
                s.password.value = readPassword(file, field);
            }
            break;
        case FieldForm::corner:
            s.popupCorner.value.row = file.readByte(field.at);
            s.popupCorner.value.column = file.readByte(field.at + 1);
            break;
    }
}

ReadResult decodeBlock(ByteSource& file, bool masterMode, SettingsBlock& settings) {
    settings.versionDate.clear();
    for (unsigned i = 0; i < utilityVersionDate.size(); ++i) {
        settings.versionDate += static_cast<char>(file.readByte(offsets::versionDate + i));
    }
    // After a failed read the date holds zero characters and may end here as a mismatch;
    // decodeSettings then replaces that result with failed.
    if (settings.versionDate != utilityVersionDate) {
        return ReadResult::versionMismatch;
    }
    // Must be set before the loop, because readField compares each password row with it.
    settings.passwordField = masterMode ? PasswordField::master : PasswordField::unlock;
    for (const FieldRow& field : fieldRows()) {
        if (!masterMode || field.form == FieldForm::password) {
            readField(file, field, settings);
        }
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
    // The source's status outranks the decoded result, since zeros standing in for unread bytes
    // may have shaped it. On failed, the settings may be partly filled.
    status = bytes.status();
    return status.ok() ? result : ReadResult::failed;
}

}  // namespace sx
