#include "conf/ShowReport.h"

#include <iomanip>
#include <vector>

#include "conf/JsonText.h"
#include "questions/DefaultTexts.h"
#include "settingsfile/HotkeyNames.h"

namespace sx {
namespace {

constexpr int nameWidth = 17;
constexpr int valueWidth = 8;

// One line of the text form: the setting's name, its value as `set` takes it, the details.
struct ShowLine {
    std::string name;
    std::string value;
    std::string details;
};

std::string timeDetails(int seconds, std::uint16_t ticks) {
    std::string lead = seconds == 0 ? "off" : std::to_string(seconds) + " seconds";
    return lead + ", tick word " + std::to_string(ticks);
}

std::string popupWord(int popupEnabled) {
    return popupEnabled == 1 ? "yes" : popupEnabled == 0 ? "no" : "";
}

std::string orUnknown(const std::string& text) {
    return text.empty() ? "?" : text;
}

std::string passwordText(const PasswordFacts& facts) {
    std::string text = !facts.set() ? "none"
                                    : "set, " + std::to_string(facts.length) + " characters, " +
                                          (facts.carriageReturn ? "ends with a carriage return"
                                                                : "no carriage return");
    if (facts.lengthByte > static_cast<int>(offsets::passwordCapacity)) {
        text += " (length byte " + std::to_string(facts.lengthByte) + ", read as 15)";
    }
    return text;
}

std::string rowOffsetsText(const StoredSettings& stored) {
    std::string text = "row offsets";
    for (std::uint16_t word : stored.popupRowOffsets()) {
        text += " " + std::to_string(word);
    }
    return text;
}

std::vector<ShowLine> showLines(const std::string& fileName, const StoredSettings& stored) {
    const SettingsBlock& s = stored.settings;
    std::string corner = "row " + std::to_string(s.popupRow) + ", column " +
                         std::to_string(s.popupCol) + ", " + rowOffsetsText(stored);
    return {
        {"file", fileName, ""},
        {"version", s.versionDate, ""},
        {"lock", timeText(s.lockTimeoutSecs),
         timeDetails(s.lockTimeoutSecs, stored.word(offsets::lockTimeoutTicks))},
        {"password", passwordText(stored.password), ""},
        {"warn", timeText(s.warnTimeSecs),
         timeDetails(s.warnTimeSecs, stored.word(offsets::warnTimeTicks))},
        {"warn-beep", twoDigitText(s.warnBeepTicks), std::to_string(s.warnBeepTicks) + " ticks"},
        {"popup", orUnknown(popupWord(s.popupEnabled)), "byte " + std::to_string(s.popupEnabled)},
        {"popup-pos", cornerText(s.popupRow, s.popupCol), corner},
        {"blank", timeText(s.blankTimeSecs),
         timeDetails(s.blankTimeSecs, stored.word(offsets::blankTimeTicks))},
        {"alert-beep", twoDigitText(s.alertBeepTicks),
         s.alertBeepTicks == 0 ? "off" : std::to_string(s.alertBeepTicks) + " ticks"},
        {"hotkey", orUnknown(s.hotkeyText), "mask " + std::to_string(s.hotkeyMask)},
        {"idle", std::to_string(s.idleSecs),
         timeDetails(s.idleSecs, stored.word(offsets::idleTicks))},
        {"multiplex", hexText(s.multiplexId), std::to_string(s.multiplexId)},
        {"clock", orUnknown(s.clockText), "interrupt " + hexText(s.clockVector) + "h"},
        {"master-password", passwordText(stored.masterPassword), ""},
    };
}

std::string number(int value) {
    return std::to_string(value);
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

std::string textOrNull(const std::string& text) {
    return text.empty() ? "null" : jsonString(text);
}

std::string timeJson(int seconds, std::uint16_t ticks) {
    return jsonObject({{"seconds", number(seconds)},
                       {"text", jsonString(timeText(seconds))},
                       {"ticks", number(ticks)}});
}

std::string passwordJson(const PasswordFacts& facts) {
    return jsonObject({{"set", boolean(facts.set())},
                       {"length", number(facts.length)},
                       {"carriageReturn", boolean(facts.carriageReturn)},
                       {"lengthByte", number(facts.lengthByte)}});
}

std::string popupPosJson(const StoredSettings& stored) {
    std::vector<std::string> words;
    for (std::uint16_t word : stored.popupRowOffsets()) {
        words.push_back(number(word));
    }
    return jsonObject({{"row", number(stored.settings.popupRow)},
                       {"column", number(stored.settings.popupCol)},
                       {"rowOffsets", jsonArray(words)}});
}

JsonMembers jsonMembers(const std::string& fileName, const StoredSettings& stored) {
    const SettingsBlock& s = stored.settings;
    std::string popup = popupWord(s.popupEnabled);
    return {
        {"format", number(1)},
        {"file", jsonString(fileName)},
        {"versionDate", jsonString(s.versionDate)},
        {"lock", timeJson(s.lockTimeoutSecs, stored.word(offsets::lockTimeoutTicks))},
        {"password", passwordJson(stored.password)},
        {"warn", timeJson(s.warnTimeSecs, stored.word(offsets::warnTimeTicks))},
        {"warnBeep", jsonObject({{"ticks", number(s.warnBeepTicks)}})},
        {"popup", jsonObject({{"byte", number(s.popupEnabled)},
                              {"enabled", popup.empty() ? "null" : boolean(popup == "yes")}})},
        {"popupPos", popupPosJson(stored)},
        {"blank", timeJson(s.blankTimeSecs, stored.word(offsets::blankTimeTicks))},
        {"alertBeep", jsonObject({{"ticks", number(s.alertBeepTicks)}})},
        {"hotkey",
         jsonObject({{"mask", number(s.hotkeyMask)}, {"letters", textOrNull(s.hotkeyText)}})},
        {"idle", jsonObject({{"seconds", number(s.idleSecs)},
                             {"ticks", number(stored.word(offsets::idleTicks))}})},
        {"multiplex", jsonObject({{"value", number(s.multiplexId)},
                                  {"hex", jsonString(hexText(s.multiplexId))}})},
        {"clock",
         jsonObject({{"vector", number(s.clockVector)}, {"name", textOrNull(s.clockText)}})},
        {"masterPassword", passwordJson(stored.masterPassword)},
    };
}

}  // namespace

void writeShowText(std::ostream& out, const std::string& fileName, const StoredSettings& stored) {
    for (const ShowLine& line : showLines(fileName, stored)) {
        out << std::left << std::setw(nameWidth) << line.name;
        if (line.details.empty()) {
            out << line.value << '\n';
        } else {
            out << std::setw(valueWidth) << line.value << ' ' << line.details << '\n';
        }
    }
}

void writeShowJson(std::ostream& out, const std::string& fileName, const StoredSettings& stored) {
    out << jsonDocument(jsonMembers(fileName, stored));
}

}  // namespace sx
