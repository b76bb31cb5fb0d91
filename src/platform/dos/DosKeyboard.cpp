/*
 * Delivers one key at a time from one of two sources, chosen once at construction. BIOS keys are
 * polled, so that a break can end the wait; redirected input is read byte by byte through DOS,
 * with the break looked at after the read. Both ways end in the same Key values.
 */
#include "platform/dos/DosKeyboard.h"

#include "platform/dos/BiosCalls.h"
#include "platform/dos/DosCalls.h"

namespace sx::dos {
namespace {

constexpr std::uint8_t controlC = 3;
constexpr std::uint8_t lineFeed = 10;
constexpr std::uint8_t enhancedPrefix = 0xE0;

// Both bits are needed: the NUL device has the first but not the second and counts as redirected,
// as does a handle whose query fails.
bool inputIsConsole() {
    constexpr std::uint16_t device = 0x80;
    constexpr std::uint16_t consoleInput = 0x01;
    DosResult info = deviceInformation(standardInput);
    return info.ok && (info.value & (device | consoleInput)) == (device | consoleInput);
}

}  // namespace

DosKeyboard::DosKeyboard(InterruptHooks& hooks)
    : hooks_(hooks), redirected_(!inputIsConsole()), enhanced_(bios::hasEnhancedKeyboard()) {}

Key DosKeyboard::nextKey() {
    for (;;) {
        if (hooks_.takeBreak()) {
            return Key::interrupt();
        }
        if (redirected_) {
            return readRedirected();
        }
        // takeKey would wait inside the BIOS on an empty buffer, so it is called only when a key
        // is there; until then the loop keeps coming back to the break check.
        if (!bios::keyWaiting(enhanced_)) {
            idle();
        } else if (std::optional<Key> key = takeBiosKey()) {
            return *key;
        }
    }
}

// A key as INT 16h gives it; none for the empty word the BIOS leaves after Ctrl-Break.
std::optional<Key> DosKeyboard::takeBiosKey() {
    std::uint16_t word = bios::takeKey(enhanced_);
    auto character = static_cast<std::uint8_t>(word);
    auto scanCode = static_cast<std::uint8_t>(word >> 8);
    if (word == 0) {
        return std::nullopt;
    }
    if (character == controlC) {
        return Key::interrupt();
    }
    // Word 48E0h is the extended key 48h, while 00E0h, which has no scan code, is the character
    // E0h itself.
    if (character == 0 || (character == enhancedPrefix && scanCode != 0)) {
        return Key::extended(scanCode);
    }
    return Key::character(character);
}

Key DosKeyboard::readRedirected() {
    auto next = [this]() -> std::optional<std::uint8_t> {
        std::uint8_t byte = 0;
        // The end of input is remembered: later calls give the interrupt key without reading
        // again.
        if (inputEnded_) {
            return std::nullopt;
        }
        DosResult read = readFile(standardInput, &byte, 1);
        if (!read.ok || read.value != 1) {
            inputEnded_ = true;
            return std::nullopt;
        }
        return byte;
    };
    for (;;) {
        std::optional<std::uint8_t> byte = next();
        if (hooks_.takeBreak() || !byte || *byte == controlC) {
            return Key::interrupt();
        }
        // The byte after NUL is taken as it is, so 3 or 10 there is a scan code, not Ctrl-C or a
        // line feed. Input that ends right after the NUL interrupts.
        if (*byte == 0) {
            std::optional<std::uint8_t> scanCode = next();
            return scanCode ? Key::extended(*scanCode) : Key::interrupt();
        }
        if (*byte != lineFeed) {
            return Key::character(*byte);
        }
    }
}

}  // namespace sx::dos
