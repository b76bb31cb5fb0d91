#include "settingsfile/SampleFile.h"

#include <string_view>

#include "settingsfile/FieldTable.h"
#include "settingsfile/StagedBytes.h"

namespace sx {
namespace {

using namespace std::string_view_literals;

// Behind the block: a few instructions that print a note and end, so the stand-in runs.
constexpr std::string_view programTail =
    "\xB4\x09"      // mov ah, 09h
    "\xBA\x66\x01"  // mov dx, 0166h (the note below)
    "\xCD\x21"      // int 21h
    "\xB8\x00\x4C"  // mov ax, 4C00h
    "\xCD\x21"      // int 21h
    "Stand-in program file: settings block only.\r\n$"sv;

// The factory settings, every one to be written, with no unlock password.
SettingsBlock factorySettings() {
    SettingsBlock s;
    for (const FieldRow& field : fieldRows()) {
        if (field.member.change != nullptr) {
            field.member.change(s, field.factory);
        }
    }
    s.password.change(SecretText());
    s.popupCorner.change(factoryCorner);
    return s;
}

void put(std::vector<std::uint8_t>& bytes, const SettingsBlock& settings) {
    for (const StagedByte& byte : stageChangedSettings(settings)) {
        bytes[byte.offset] = byte.value;
    }
}

}  // namespace

std::vector<std::uint8_t> sampleFileBytes() {
    std::vector<std::uint8_t> bytes(offsets::blockEnd, 0);
    bytes[0] = 0xEB;  // jmp short over the settings block to offset 90
    bytes[1] = static_cast<std::uint8_t>(offsets::blockEnd - 2);
    put(bytes, factorySettings());
    SettingsBlock noMasterPassword;
    noMasterPassword.passwordField = PasswordField::master;
    noMasterPassword.password.change(SecretText());
    put(bytes, noMasterPassword);
    for (std::size_t i = 0; i < utilityVersionDate.size(); ++i) {
        bytes[offsets::versionDate + i] = static_cast<std::uint8_t>(utilityVersionDate[i]);
    }
    bytes.insert(bytes.end(), programTail.begin(), programTail.end());
    return bytes;
}

}  // namespace sx
