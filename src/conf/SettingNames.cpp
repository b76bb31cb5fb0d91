/*
 * Translates between setting names and question ids through one table, searched from the front in
 * either direction, so a new entry serves both lookups.
 */
#include "conf/SettingNames.h"

namespace sx {
namespace {

struct SettingName {
    std::string_view name;
    QuestionId id;
};

// In the order of a run with "-all".
constexpr SettingName names[] = {
    {"lock", QuestionId::lockTimeout},    {"password", QuestionId::password},
    {"warn", QuestionId::warnTime},       {"warn-beep", QuestionId::warnBeep},
    {"popup", QuestionId::popup},         {"popup-pos", QuestionId::popupPos},
    {"blank", QuestionId::blankTime},     {"alert-beep", QuestionId::alertBeep},
    {"hotkey", QuestionId::hotkey},       {"idle", QuestionId::idleTime},
    {"multiplex", QuestionId::multiplex}, {"clock", QuestionId::clock},
};

}  // namespace

// The match is exact, including case; an unlisted name, "file" among them, gives nothing.
std::optional<QuestionId> questionNamed(std::string_view name) {
    for (const SettingName& entry : names) {
        if (entry.name == name) {
            return entry.id;
        }
    }
    return std::nullopt;
}

// An id without an entry in the table, such as QuestionId::password's absence would make it, reads
// as "file".
std::string_view settingName(QuestionId id) {
    for (const SettingName& entry : names) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    return "file";
}

}  // namespace sx
