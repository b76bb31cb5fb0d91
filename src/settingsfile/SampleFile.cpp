#include "settingsfile/SampleFile.h"

#include <string_view>

#include "settingsfile/SettingsBlock.h"
#include "settingsfile/Ticks.h"

namespace sx {
namespace {

using namespace std::string_view_literals;

void putDigits(std::vector<std::uint8_t>& bytes, unsigned offset, std::string_view digits) {
    for (char c : digits) {
        bytes[offset++] = static_cast<std::uint8_t>(c);
    }
}

void putWord(std::vector<std::uint8_t>& bytes, unsigned offset, unsigned value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Behind the block: a few instructions that print a note and end, so the stand-in runs.
constexpr std::string_view programTail =
    "\xB4\x09"      // mov ah, 09h
    "\xBA\x66\x01"  // mov dx, 0166h (the note below)
    "\xCD\x21"      // int 21h
    "\xB8\x00\x4C"  // mov ax, 4C00h
    "\xCD\x21"      // int 21h
    "Stand-in program file: settings block only.\r\n$"sv;

}  // namespace

std::vector<std::uint8_t> sampleFileBytes() {
    std::vector<std::uint8_t> bytes(offsets::blockEnd, 0);
    bytes[0] = 0xEB;  // jmp short over the settings block to offset 90
    bytes[1] = static_cast<std::uint8_t>(offsets::blockEnd - 2);
    for (unsigned i = 0; i < offsets::passwordCapacity; ++i) {
        bytes[offsets::unlockPassword + i] = ' ';
        bytes[offsets::masterPassword + i] = ' ';
    }
    bytes[offsets::alertBeepTicks] = 4;
    bytes[offsets::warnBeepTicks] = 4;
    bytes[offsets::popupEnabled] = 1;
    putWord(bytes, offsets::idleTicks, secondsToTicks(5));
    putWord(bytes, offsets::lockTimeoutTicks, secondsToTicks(300));
    putWord(bytes, offsets::warnTimeTicks, secondsToTicks(285));
    unsigned first = (5 - 1) * 160 + (11 - 1) * 2;
    for (unsigned i = 0; i < 4; ++i) {
        putWord(bytes, offsets::popupRowOffsets + 2 * i, first + 160 * i);
    }
    putWord(bytes, offsets::popupRowOffsets + 8, first + 3 * 160 + 164);
    bytes[offsets::multiplexId] = 0xCC;
    bytes[offsets::clockVector] = 28;
    bytes[offsets::hotkeyMask] = 10;
    putDigits(bytes, offsets::lockTimeoutSecs, "0300");
    putDigits(bytes, offsets::warnTimeSecs, "0285");
    putDigits(bytes, offsets::idleSecs, "5");
    putDigits(bytes, offsets::blankTimeSecs, "0000");
    putDigits(bytes, offsets::versionDate, utilityVersionDate);
    bytes[offsets::popupRow] = 5;
    bytes[offsets::popupCol] = 11;
    bytes.insert(bytes.end(), programTail.begin(), programTail.end());
    return bytes;
}

}  // namespace sx
