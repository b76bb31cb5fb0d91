#include "settingsfile/StagedBytes.h"

#include <span>

#include "settingsfile/FieldEncoding.h"
#include "settingsfile/Ticks.h"

namespace sx {
namespace {

class Stage {
public:
    void byte(unsigned offset, unsigned value) {
        bytes_.push_back({offset, static_cast<std::uint8_t>(value)});
    }
    void bytes(unsigned offset, std::span<const std::uint8_t> values) {
        for (std::uint8_t value : values) {
            byte(offset++, value);
        }
    }
    void word(unsigned offset, unsigned value) { bytes(offset, wordBytes(value)); }
    // Whole seconds as four ASCII digits, then their ticks as a word.
    void time(unsigned digitsOffset, unsigned ticksOffset, const Setting<int>& seconds) {
        if (seconds.changed) {
            bytes(digitsOffset, secondsDigits(seconds.value));
            word(ticksOffset, secondsToTicks(seconds.value));
        }
    }
    void byteOf(unsigned offset, const Setting<int>& setting) {
        if (setting.changed) {
            byte(offset, static_cast<unsigned>(setting.value));
        }
    }
    void byteOf(unsigned offset, const Setting<std::uint8_t>& setting) {
        if (setting.changed) {
            byte(offset, setting.value);
        }
    }
    // Fifteen character bytes, complemented up to the length and blank behind it, then the length.
    void password(PasswordField field, const Setting<SecretText>& text) {
        if (!text.changed) {
            return;
        }
        for (unsigned i = 0; i < offsets::passwordCapacity; ++i) {
            byte(passwordOffset(field) + i,
                 i < text.value.size() ? passwordByte(text.value[i]) : unusedPasswordByte);
        }
        byte(passwordLengthOffset(field), static_cast<unsigned>(text.value.size()));
    }
    // The corner, then the screen-buffer offsets of the window's four rows and its shadow row.
    void corner(const Setting<Corner>& corner) {
        if (!corner.changed) {
            return;
        }
        byte(offsets::popupRow, static_cast<unsigned>(corner.value.row));
        byte(offsets::popupCol, static_cast<unsigned>(corner.value.column));
        unsigned offset = offsets::popupRowOffsets;
        for (std::uint16_t rowOffset : popupRowOffsets(corner.value)) {
            word(offset, rowOffset);
            offset += 2;
        }
    }
    // The idle time as one ASCII digit, then its ticks as a word.
    void idle(const Setting<int>& seconds) {
        if (seconds.changed) {
            byte(offsets::idleSecs, '0' + static_cast<unsigned>(seconds.value) % 10);
            word(offsets::idleTicks, secondsToTicks(seconds.value));
        }
    }
    std::vector<StagedByte> staged() && { return std::move(bytes_); }

private:
    std::vector<StagedByte> bytes_;
};

}  // namespace

std::vector<StagedByte> stageChangedSettings(const SettingsBlock& s) {
    Stage stage;
    stage.time(offsets::lockTimeoutSecs, offsets::lockTimeoutTicks, s.lockTimeout);
    stage.password(s.passwordField, s.password);
    stage.time(offsets::warnTimeSecs, offsets::warnTimeTicks, s.warnTime);
    stage.time(offsets::blankTimeSecs, offsets::blankTimeTicks, s.blankTime);
    stage.byteOf(offsets::warnBeepTicks, s.warnBeep);
    stage.byteOf(offsets::popupEnabled, s.popup);
    stage.corner(s.popupCorner);
    stage.byteOf(offsets::alertBeepTicks, s.alertBeep);
    stage.idle(s.idleTime);
    stage.byteOf(offsets::multiplexId, s.multiplex);
    stage.byteOf(offsets::clockVector, s.clockVector);
    stage.byteOf(offsets::hotkeyMask, s.hotkeyMask);
    return std::move(stage).staged();
}

}  // namespace sx
