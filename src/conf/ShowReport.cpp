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

struct ShowName {
    const char* text;  // the text form's and set's name
    const char* json;  // the JSON form's member
};

// Each line's names, in the order of both forms.
constexpr ShowName showNames[] = {
    {"file", "file"},
    {"version", "versionDate"},
    {"lock", "lock"},
    {"password", "password"},
    {"warn", "warn"},
    {"warn-beep", "warnBeep"},
    {"popup", "popup"},
    {"popup-pos", "popupPos"},
    {"blank", "blank"},
    {"alert-beep", "alertBeep"},
    {"hotkey", "hotkey"},
    {"idle", "idle"},
    {"multiplex", "multiplex"},
    {"clock", "clock"},
    {"master-password", "masterPassword"},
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

}  // namespace

std::vector<ShowLine> showLines(const std::string& fileName, const StoredSettings& stored,
                                TextCharset charset) {
    const SettingsBlock& s = stored.settings;
    std::string corner = "row " + std::to_string(s.popupCorner.value.row) + ", column " +
                         std::to_string(s.popupCorner.value.column) + ", " + rowOffsetsText(stored);
    return {
        {"file", visibleText(fileName, charset), ""},
        {"version", visibleFileBytes(s.versionDate, charset), ""},
        {"lock", timeText(s.lockTimeout.value),
         timeDetails(s.lockTimeout.value, stored.word(offsets::lockTimeoutTicks))},
        {"password", passwordText(stored.password), ""},
        {"warn", timeText(s.warnTime.value),
         timeDetails(s.warnTime.value, stored.word(offsets::warnTimeTicks))},
        {"warn-beep", twoDigitText(s.warnBeep.value), std::to_string(s.warnBeep.value) + " ticks"},
        {"popup", orUnknown(popupWord(s.popup.value)), "byte " + std::to_string(s.popup.value)},
        {"popup-pos", cornerText(s.popupCorner.value), corner},
        {"blank", timeText(s.blankTime.value),
         timeDetails(s.blankTime.value, stored.word(offsets::blankTimeTicks))},
        {"alert-beep", twoDigitText(s.alertBeep.value),
         s.alertBeep.value == 0 ? "off" : std::to_string(s.alertBeep.value) + " ticks"},
        {"hotkey", orUnknown(std::string(hotkeyName(s.hotkeyMask.value))),
         "mask " + std::to_string(s.hotkeyMask.value)},
        {"idle", std::to_string(s.idleTime.value),
         timeDetails(s.idleTime.value, stored.word(offsets::idleTicks))},
        {"multiplex", hexText(s.multiplex.value), std::to_string(s.multiplex.value)},
        {"clock", orUnknown(clockText(s.clockVector.value)),
         "interrupt " + hexText(s.clockVector.value) + "h"},
        {"master-password", passwordText(stored.masterPassword), ""},
    };
}

namespace {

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
    return jsonObject({{"row", number(stored.settings.popupCorner.value.row)},
                       {"column", number(stored.settings.popupCorner.value.column)},
                       {"rowOffsets", jsonArray(words)}});
}

JsonMembers jsonMembers(const std::string& fileName, const StoredSettings& stored) {
    const SettingsBlock& s = stored.settings;
    std::string popup = popupWord(s.popup.value);
    return {
        {"format", number(1)},
        {"file", jsonString(fileName)},
        {"versionDate", jsonString(s.versionDate)},
        {"lock", timeJson(s.lockTimeout.value, stored.word(offsets::lockTimeoutTicks))},
        {"password", passwordJson(stored.password)},
        {"warn", timeJson(s.warnTime.value, stored.word(offsets::warnTimeTicks))},
        {"warnBeep", jsonObject({{"ticks", number(s.warnBeep.value)}})},
        {"popup", jsonObject({{"byte", number(s.popup.value)},
                              {"enabled", popup.empty() ? "null" : boolean(popup == "yes")}})},
        {"popupPos", popupPosJson(stored)},
        {"blank", timeJson(s.blankTime.value, stored.word(offsets::blankTimeTicks))},
        {"alertBeep", jsonObject({{"ticks", number(s.alertBeep.value)}})},
        {"hotkey",
         jsonObject({{"mask", number(s.hotkeyMask.value)},
                     {"letters", textOrNull(std::string(hotkeyName(s.hotkeyMask.value)))}})},
        {"idle", jsonObject({{"seconds", number(s.idleTime.value)},
                             {"ticks", number(stored.word(offsets::idleTicks))}})},
        {"multiplex", jsonObject({{"value", number(s.multiplex.value)},
                                  {"hex", jsonString(hexText(s.multiplex.value))}})},
        {"clock", jsonObject({{"vector", number(s.clockVector.value)},
                              {"name", textOrNull(clockText(s.clockVector.value))}})},
        {"masterPassword", passwordJson(stored.masterPassword)},
    };
}

}  // namespace

std::string showJsonKey(const std::string& name) {
    for (const ShowName& names : showNames) {
        if (name == names.text) {
            return names.json;
        }
    }
    return name;
}

void writeShowText(std::ostream& out, const std::string& fileName, const StoredSettings& stored,
                   TextCharset charset) {
    for (const ShowLine& line : showLines(fileName, stored, charset)) {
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
