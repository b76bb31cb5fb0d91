#include "conf/ConsistencyCheck.h"

#include <algorithm>

#include "conf/FileFailure.h"
#include "conf/StoredSettings.h"
#include "questions/AnswerChecks.h"
#include "questions/DefaultTexts.h"
#include "settingsfile/FieldEncoding.h"
#include "settingsfile/HotkeyNames.h"
#include "settingsfile/SettingsWriter.h"
#include "settingsfile/Ticks.h"

namespace sx {
namespace {

// A time kept both as ASCII digits and as a word of ticks.
struct TimeField {
    const char* name;
    unsigned digits;
    unsigned digitCount;
    unsigned ticks;
    Setting<int> SettingsBlock::*seconds;
};

constexpr TimeField timeFields[] = {
    {"lock", offsets::lockTimeoutSecs, 4, offsets::lockTimeoutTicks, &SettingsBlock::lockTimeout},
    {"warn", offsets::warnTimeSecs, 4, offsets::warnTimeTicks, &SettingsBlock::warnTime},
    {"blank", offsets::blankTimeSecs, 4, offsets::blankTimeTicks, &SettingsBlock::blankTime},
    {"idle", offsets::idleSecs, 1, offsets::idleTicks, &SettingsBlock::idleTime},
};

std::string range(unsigned first, unsigned count) {
    return count == 1
               ? "offset " + std::to_string(first)
               : "offsets " + std::to_string(first) + "-" + std::to_string(first + count - 1);
}

class Findings {
public:
    explicit Findings(const StoredSettings& stored) : stored_(stored) {}

    void add(std::string setting, std::string message) {
        list_.push_back({std::move(setting), std::move(message)});
    }
    bool badDigits(const std::string& setting) const {
        return std::find(badDigits_.begin(), badDigits_.end(), setting) != badDigits_.end();
    }
    void checkTime(const TimeField& field);
    void checkCorner();
    void checkValue(const std::string& setting, const std::string& shown, const Verdict& verdict);
    void checkWarning();
    void checkByte(const std::string& setting, int value, int first, int second,
                   const std::string& meaning);
    void checkPasswordLength(const std::string& setting, unsigned offset);
    std::vector<Finding> list() && { return std::move(list_); }

private:
    const StoredSettings& stored_;
    std::vector<Finding> list_;
    std::vector<std::string> badDigits_;
};

void Findings::checkTime(const TimeField& field) {
    const auto& block = stored_.block;
    bool digits =
        std::all_of(block.begin() + field.digits, block.begin() + field.digits + field.digitCount,
                    [](std::uint8_t b) { return b >= '0' && b <= '9'; });
    if (!digits) {
        badDigits_.push_back(field.name);
        add(field.name, field.digitCount == 1
                            ? "the byte at " + range(field.digits, 1) + " is not a decimal digit"
                            : "the bytes at " + range(field.digits, field.digitCount) +
                                  " are not all decimal digits");
        return;
    }
    int seconds = (stored_.settings.*field.seconds).value;
    std::uint16_t stored = stored_.word(field.ticks);
    if (stored != secondsToTicks(seconds)) {
        add(field.name, "tick word " + std::to_string(stored) + " at " + range(field.ticks, 2) +
                            " disagrees with " + std::to_string(seconds) + " seconds, which are " +
                            std::to_string(secondsToTicks(seconds)) + " ticks");
    }
}

// The row offsets are compared with what the writer would put there for the stored corner.
void Findings::checkCorner() {
    Corner corner = stored_.settings.popupCorner.value;
    auto words = stored_.popupRowOffsets();
    auto wanted = popupRowOffsets(corner);
    if (words == wanted) {
        return;
    }
    auto list = [](const std::array<std::uint16_t, 5>& values) {
        std::string text;
        for (std::uint16_t value : values) {
            text += (text.empty() ? "" : " ") + std::to_string(value);
        }
        return text;
    };
    add("popup-pos", "row offsets " + list(words) + " at " + range(offsets::popupRowOffsets, 10) +
                         " disagree with row " + std::to_string(corner.row) + ", column " +
                         std::to_string(corner.column) + ", which give " + list(wanted));
}

void Findings::checkValue(const std::string& setting, const std::string& shown,
                          const Verdict& verdict) {
    if (!verdict.accepted() && !badDigits(setting)) {
        add(setting, "stored value \"" + shown + "\": " + verdict.message);
    }
}

// Sound when the question would take it, or when it is what a new lock time-out brings along.
// Not judged against a lock time-out whose digits are unreadable.
void Findings::checkWarning() {
    const SettingsBlock& s = stored_.settings;
    if (badDigits("lock")) {
        return;
    }
    int lock = s.lockTimeout.value;
    bool lockAccepted = lock >= timeLimits::shortestOn && lock <= timeLimits::longest;
    if (lockAccepted && s.warnTime.value == derivedWarnTime(lock)) {
        return;
    }
    std::string shown = timeText(s.warnTime.value);
    checkValue("warn", shown, checkWarnTime(shown, lock));
}

void Findings::checkByte(const std::string& setting, int value, int first, int second,
                         const std::string& meaning) {
    if (value != first && value != second) {
        add(setting, "byte " + std::to_string(value) + " is neither " + std::to_string(first) +
                         " nor " + std::to_string(second) + " " + meaning);
    }
}

void Findings::checkPasswordLength(const std::string& setting, unsigned offset) {
    int length = stored_.block[offset];
    if (length > static_cast<int>(offsets::passwordCapacity)) {
        add(setting,
            "length byte " + std::to_string(length) + " at " + range(offset, 1) + " is above 15");
    }
}

void checkStoredValues(Findings& f, const SettingsBlock& s) {
    std::string lock = timeText(s.lockTimeout.value);
    f.checkValue("lock", lock, checkLockTimeout(lock));
    f.checkWarning();
    if (s.warnTime.value != 0) {
        std::string beep = twoDigitText(s.warnBeep.value);
        f.checkValue("warn-beep", beep, checkWarnBeep(beep));
    }
    f.checkByte("popup", s.popup.value, 1, 0, "(yes, no)");
    std::string corner = cornerText(s.popupCorner.value);
    f.checkValue("popup-pos", corner, checkPopupPos(corner));
    std::string blank = timeText(s.blankTime.value);
    f.checkValue("blank", blank, checkBlankTime(blank));
    std::string alert = twoDigitText(s.alertBeep.value);
    f.checkValue("alert-beep", alert, checkAlertBeep(alert));
    std::string hotkey(hotkeyName(s.hotkeyMask.value));
    f.checkValue("hotkey", hotkey, checkHotkey(hotkey));
    std::string idle = std::to_string(s.idleTime.value);
    f.checkValue("idle", idle, checkIdleTime(idle));
    std::string multiplex = hexText(s.multiplex.value);
    f.checkValue("multiplex", multiplex, checkMultiplex(multiplex));
    f.checkByte("clock", s.clockVector.value, clockVectors::soft, clockVectors::hard,
                "(soft, hard)");
}

}  // namespace

std::vector<Finding> findInconsistencies(TargetFile& file) {
    std::uint64_t size = 0;
    throwIfFailed(file.size(size));
    if (size < offsets::blockEnd) {
        return {{"file", "holds " + std::to_string(size) +
                             " bytes; a settings block needs at least " +
                             std::to_string(offsets::blockEnd)}};
    }
    StoredSettings stored;
    if (readStoredSettings(file, stored) == ReadResult::versionMismatch) {
        return {{"version", "version date <" + stored.settings.versionDate + "> is not <" +
                                std::string(utilityVersionDate) + ">; nothing else is checked"}};
    }
    Findings findings(stored);
    for (const TimeField& field : timeFields) {
        findings.checkTime(field);
    }
    findings.checkCorner();
    checkStoredValues(findings, stored.settings);
    findings.checkPasswordLength("password", offsets::unlockPasswordLength);
    findings.checkPasswordLength("master-password", offsets::masterPasswordLength);
    return std::move(findings).list();
}

}  // namespace sx
