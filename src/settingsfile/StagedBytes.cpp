#include "settingsfile/StagedBytes.h"

#include "settingsfile/HotkeyNames.h"
#include "settingsfile/Ticks.h"

namespace sx {
namespace {

constexpr unsigned screenRowBytes = 160;
constexpr unsigned shadowRowStep = 164;  // one row down and two cells to the right
constexpr std::uint8_t unusedPasswordByte = ' ';

class Stage {
public:
    void byte(unsigned offset, unsigned value) {
        bytes_.push_back({offset, static_cast<std::uint8_t>(value)});
    }
    void word(unsigned offset, unsigned value) {
        byte(offset, value & 0xFF);
        byte(offset + 1, (value >> 8) & 0xFF);
    }
    // Whole seconds as four ASCII digits, then their ticks as a word.
    void time(unsigned digitsOffset, unsigned ticksOffset, int seconds) {
        unsigned value = static_cast<unsigned>(seconds);
        for (unsigned divisor : {1000U, 100U, 10U, 1U}) {
            byte(digitsOffset++, '0' + value / divisor % 10);
        }
        word(ticksOffset, secondsToTicks(seconds));
    }
    // Fifteen character bytes, complemented up to the length and blank behind it, then the length.
    void password(unsigned fieldOffset, unsigned lengthOffset, const std::string& text) {
        for (unsigned i = 0; i < offsets::passwordCapacity; ++i) {
            byte(fieldOffset + i,
                 i < text.size() ? 255U - static_cast<unsigned char>(text[i]) : unusedPasswordByte);
        }
        byte(lengthOffset, static_cast<unsigned>(text.size()));
    }
    // The corner, then the screen-buffer offsets of the window's four rows and its shadow row.
    void corner(int row, int column) {
        byte(offsets::popupRow, static_cast<unsigned>(row));
        byte(offsets::popupCol, static_cast<unsigned>(column));
        unsigned rowOffset =
            static_cast<unsigned>(row - 1) * screenRowBytes + static_cast<unsigned>(column - 1) * 2;
        for (unsigned i = 0; i < 4; ++i) {
            word(offsets::popupRowOffsets + 2 * i, rowOffset + i * screenRowBytes);
        }
        word(offsets::popupRowOffsets + 8, rowOffset + 3 * screenRowBytes + shadowRowStep);
    }
    std::vector<StagedByte> bytes() && { return std::move(bytes_); }

private:
    std::vector<StagedByte> bytes_;
};

void stageTimesAndPassword(Stage& stage, const SettingsBlock& s) {
    if (s.lockTimeoutChanged) {
        stage.time(offsets::lockTimeoutSecs, offsets::lockTimeoutTicks, s.lockTimeoutSecs);
    }
    if (s.passwordChanged) {
        stage.password(static_cast<unsigned>(s.passwordFieldOffset),
                       static_cast<unsigned>(s.passwordLengthOffset), s.newPassword);
    }
    if (s.warnTimeChanged) {
        stage.time(offsets::warnTimeSecs, offsets::warnTimeTicks, s.warnTimeSecs);
    }
    if (s.blankTimeChanged) {
        stage.time(offsets::blankTimeSecs, offsets::blankTimeTicks, s.blankTimeSecs);
    }
}

void stageChoices(Stage& stage, const SettingsBlock& s) {
    if (s.warnBeepChanged) {
        stage.byte(offsets::warnBeepTicks, static_cast<unsigned>(s.warnBeepTicks));
    }
    if (s.popupChanged && (s.popupAnswer == "yes" || s.popupAnswer == "no")) {
        stage.byte(offsets::popupEnabled, s.popupAnswer == "yes" ? 1 : 0);
    }
    if (s.popupPosChanged) {
        stage.corner(s.popupRow, s.popupCol);
    }
    if (s.alertBeepChanged) {
        stage.byte(offsets::alertBeepTicks, static_cast<unsigned>(s.alertBeepTicks));
    }
}

void stageSystemSettings(Stage& stage, const SettingsBlock& s) {
    if (s.idleTimeChanged) {
        stage.byte(offsets::idleSecs, '0' + static_cast<unsigned>(s.idleSecs) % 10);
        stage.word(offsets::idleTicks, secondsToTicks(s.idleSecs));
    }
    if (s.multiplexChanged) {
        stage.byte(offsets::multiplexId, static_cast<unsigned>(s.multiplexId));
    }
    if (s.clockChanged && (s.clockAnswer == "soft" || s.clockAnswer == "hard")) {
        stage.byte(offsets::clockVector, s.clockAnswer == "soft" ? 28 : 8);
    }
    int hotkeyMask = hotkeyMaskFor(s.hotkeyAnswer);
    if (s.hotkeyChanged && hotkeyMask != 0) {
        stage.byte(offsets::hotkeyMask, static_cast<unsigned>(hotkeyMask));
    }
}

}  // namespace

std::vector<StagedByte> stageChangedSettings(const SettingsBlock& settings) {
    Stage stage;
    stageTimesAndPassword(stage, settings);
    stageChoices(stage, settings);
    stageSystemSettings(stage, settings);
    return std::move(stage).bytes();
}

}  // namespace sx
