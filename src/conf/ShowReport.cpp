/*
 * Turns the stored settings into the text and JSON forms of show. Both walk the question table in
 * its order; for each row, showForms may supply a value, details or JSON of its own, and what it
 * leaves out falls back to the question's default text or to the seconds and ticks of a time
 * field. The file, version and master password are not rows of that table and are added around the
 * walk. The text form goes through showLines, whose lines the dry run compares as well.
 */
#include "conf/ShowReport.h"

#include <iomanip>
#include <vector>

#include "conf/JsonText.h"
#include "questions/DefaultTexts.h"
#include "questions/QuestionTable.h"
#include "settingsfile/FieldTable.h"
#include "settingsfile/HotkeyNames.h"

namespace sx {
namespace {

constexpr int nameWidth = 17;
constexpr int valueWidth = 8;

// Taking an int makes a stored byte print as its number, never as a character.
std::string number(int value) {
    return std::to_string(value);
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

// For the JSON form, where an absent name is null and not an empty string; orUnknown is its
// counterpart in the text form.
std::string textOrNull(const std::string& text) {
    return text.empty() ? "null" : jsonString(text);
}

std::string orUnknown(const std::string& text) {
    return text.empty() ? "?" : text;
}

// The word of a choice field's stored byte, or nothing for a byte that is neither value.
std::string wordOf(FieldId field, int value) {
    return std::string(choiceWord(fieldRow(field), value));
}

// The tick word is printed as it was read, not worked out from the seconds, so the two can be
// compared: 90 seconds with a word of 1638 give "90 seconds, tick word 1638", and zero seconds
// give "off" in front of the word.
std::string timeDetails(int seconds, std::uint16_t ticks) {
    std::string lead = seconds == 0 ? "off" : std::to_string(seconds) + " seconds";
    return lead + ", tick word " + std::to_string(ticks);
}

// A time field's JSON object: its seconds, as text where it has four digits, and its ticks.
std::string timeJson(const FieldRow& field, int seconds, std::uint16_t ticks) {
    if (field.form == FieldForm::shortTime) {
        return jsonObject({{"seconds", number(seconds)}, {"ticks", number(ticks)}});
    }
    // jsonObject takes each value as finished JSON, so the text must pass through jsonString first
    // while the numbers go in as they are.
    return jsonObject({{"seconds", number(seconds)},
                       {"text", jsonString(timeText(seconds))},
                       {"ticks", number(ticks)}});
}

// Tells the facts about a password and never its characters. A length of 6 without a carriage
// return gives "set, 6 characters, no carriage return". The remark on the length byte is added
// after either wording, also after "none".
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

std::string passwordJson(const PasswordFacts& facts) {
    return jsonObject({{"set", boolean(facts.set())},
                       {"length", number(facts.length)},
                       {"carriageReturn", boolean(facts.carriageReturn)},
                       {"lengthByte", number(facts.lengthByte)}});
}

std::string cornerDetails(const StoredSettings& stored) {
    Corner corner = stored.settings.popupCorner.value;
    std::string text =
        "row " + number(corner.row) + ", column " + number(corner.column) + ", row offsets";
    for (std::uint16_t word : stored.popupRowOffsets()) {
        text += ' ';
        text += number(word);
    }
    return text;
}

std::string cornerJson(const StoredSettings& stored) {
    std::vector<std::string> words;
    for (std::uint16_t word : stored.popupRowOffsets()) {
        words.push_back(number(word));
    }
    // The words are JSON numbers already, so the array holds them unquoted.
    return jsonObject({{"row", number(stored.settings.popupCorner.value.row)},
                       {"column", number(stored.settings.popupCorner.value.column)},
                       {"rowOffsets", jsonArray(words)}});
}

// What show tells of a setting of the question table beyond its name: its value, when that is
// not the question's default text (a "?" when that is empty), the details behind it and its
// member of the JSON form. A time field without a form of its own shows its seconds and ticks.
struct ShowForm {
    // A null pointer means "use the fallback", so an entry names just the parts that differ. The
    // entries in showForms must give their members in this order, and their lambdas can capture
    // nothing, since they have to convert to plain function pointers.
    QuestionId id{};
    std::string (*value)(const StoredSettings& stored) = nullptr;
    std::string (*details)(const StoredSettings& stored) = nullptr;
    std::string (*json)(const StoredSettings& stored) = nullptr;
};

using St = StoredSettings;
using Q = QuestionId;

// The order of entries does not matter for the output, which follows the question table; showForm
// finds them by id and takes the first match.
constexpr ShowForm showForms[] = {
    {.id = Q::password,
     .value = [](const St& s) { return passwordText(s.password); },
     .json = [](const St& s) { return passwordJson(s.password); }},
    {.id = Q::warnBeep,
     .details = [](const St& s) { return number(s.settings.warnBeep.value) + " ticks"; },
     .json =
         [](const St& s) {
             return jsonObject({{"ticks", number(s.settings.warnBeep.value)}});
         }},
    {.id = Q::popup,
     .value = [](const St& s) { return orUnknown(wordOf(FieldId::popup, s.settings.popup.value)); },
     .details = [](const St& s) { return "byte " + number(s.settings.popup.value); },
     .json =
         [](const St& s) {
             // The first choice of the field counts as enabled. A byte that is neither choice
             // gives a negative index and so null, while the text form shows "?" with the byte
             // behind it.
             int index = choiceIndex(fieldRow(FieldId::popup), s.settings.popup.value);
             return jsonObject({{"byte", number(s.settings.popup.value)},
                                {"enabled", index < 0 ? "null" : boolean(index == 0)}});
         }},
    {.id = Q::popupPos, .details = cornerDetails, .json = cornerJson},
    {.id = Q::alertBeep,
     .details =
         [](const St& s) {
             int ticks = s.settings.alertBeep.value;
             // Only the text form has a word for zero; the JSON form keeps the number 0.
             return ticks == 0 ? std::string("off") : number(ticks) + " ticks";
         },
     .json =
         [](const St& s) {
             return jsonObject({{"ticks", number(s.settings.alertBeep.value)}});
         }},
    {.id = Q::hotkey,
     .details = [](const St& s) { return "mask " + number(s.settings.hotkeyMask.value); },
     .json =
         [](const St& s) {
             std::uint8_t mask = s.settings.hotkeyMask.value;
             return jsonObject(
                 {{"mask", number(mask)}, {"letters", textOrNull(std::string(hotkeyName(mask)))}});
         }},
    {.id = Q::multiplex,
     .details = [](const St& s) { return number(s.settings.multiplex.value); },
     .json =
         [](const St& s) {
             return jsonObject({{"value", number(s.settings.multiplex.value)},
                                {"hex", jsonString(hexText(s.settings.multiplex.value))}});
         }},
    {.id = Q::clock,
     .details =
         [](const St& s) { return "interrupt " + hexText(s.settings.clockVector.value) + "h"; },
     .json =
         [](const St& s) {
             // The vector is given even when the field has no word for it; the name is then null.
             return jsonObject({{"vector", number(s.settings.clockVector.value)},
                                {"name", textOrNull(wordOf(FieldId::clockVector,
                                                           s.settings.clockVector.value))}});
         }},
};

// A setting without a form of its own shows its value alone, also in the JSON form.
constexpr ShowForm plainForm{};

// The reference stays valid, as both the table and plainForm live as long as the program.
const ShowForm& showForm(QuestionId id) {
    for (const ShowForm& form : showForms) {
        if (form.id == id) {
            return form;
        }
    }
    return plainForm;
}

// The default text is taken from the stored settings, so it shows what the file holds.
std::string shownValue(const QuestionRow& row, const StoredSettings& stored) {
    const ShowForm& form = showForm(row.id);
    return form.value != nullptr ? form.value(stored) : orUnknown(row.defaultText(stored.settings));
}

// The time field that a row's answer fills, or nothing.
const FieldRow* timeField(const QuestionRow& row) {
    // The test for none comes first, so that fieldRow is asked only about a row that has a field.
    if (row.field == FieldId::none || !isTime(fieldRow(row.field).form)) {
        return nullptr;
    }
    return &fieldRow(row.field);
}

// Details from showForms win over those of a time field. A row with neither gets an empty string,
// which the text form takes as a sign to print the value alone.
std::string shownDetails(const QuestionRow& row, const StoredSettings& stored) {
    const ShowForm& form = showForm(row.id);
    if (form.details != nullptr) {
        return form.details(stored);
    }
    const FieldRow* time = timeField(row);
    return time != nullptr
               ? timeDetails(time->member.value(stored.settings), stored.word(time->secondAt))
               : "";
}

// The choice runs as in shownDetails, but the last resort is the shown value as a JSON string, so
// an unknown value appears there as "?" and not as null.
std::string shownJson(const QuestionRow& row, const StoredSettings& stored) {
    const ShowForm& form = showForm(row.id);
    if (form.json != nullptr) {
        return form.json(stored);
    }
    const FieldRow* time = timeField(row);
    return time != nullptr
               ? timeJson(*time, time->member.value(stored.settings), stored.word(time->secondAt))
               : jsonString(shownValue(row, stored));
}

// The rows that name a setting, in the order of both forms.
template <typename Visit>
void forEachSetting(Visit visit) {
    // A question with an empty settingName is left out of both forms.
    for (const QuestionRow& row : questionRows()) {
        if (!row.settingName.empty()) {
            visit(row);
        }
    }
}

JsonMembers jsonMembers(const std::string& fileName, const StoredSettings& stored) {
    JsonMembers members = {
        {"format", number(1)},
        {shownNames::file.key, jsonFileName(fileName)},
        {shownNames::version.key, jsonString(stored.settings.versionDate)},
    };
    forEachSetting([&](const QuestionRow& row) {
        // JsonMembers keeps the key as a view, so it must refer to text that outlives the members.
        members.push_back({row.key(), shownJson(row, stored)});
    });
    members.push_back({shownNames::masterPassword.key, passwordJson(stored.masterPassword)});
    appendFileBytes(members, fileName);
    return members;
}

}  // namespace

// The number and order of lines must not depend on the stored values: writeSettingChanges in the
// dry run matches two of these lists by index, and a line present in one alone would shift every
// pair after it. The file name and version date are made visible here, before any caller prints
// them.
std::vector<ShowLine> showLines(const std::string& fileName, const StoredSettings& stored,
                                TextCharset charset) {
    std::vector<ShowLine> lines = {
        {std::string(shownNames::file.name), visibleText(fileName, charset), ""},
        {std::string(shownNames::version.name),
         visibleFileBytes(stored.settings.versionDate, charset), ""},
    };
    forEachSetting([&](const QuestionRow& row) {
        lines.push_back(
            {std::string(row.settingName), shownValue(row, stored), shownDetails(row, stored)});
    });
    lines.push_back(
        {std::string(shownNames::masterPassword.name), passwordText(stored.masterPassword), ""});
    return lines;
}

// Looks among the settings first, then among the three names outside the question table: "version"
// gives "versionDate", and a name found in neither comes back unchanged.
std::string showJsonKey(const std::string& name) {
    if (const QuestionRow* row = rowNamed(name)) {
        return std::string(row->key());
    }
    for (const ShownName& shown :
         {shownNames::file, shownNames::version, shownNames::masterPassword}) {
        if (name == shown.name) {
            return std::string(shown.key);
        }
    }
    return name;
}

void writeShowText(std::ostream& out, const std::string& fileName, const StoredSettings& stored,
                   TextCharset charset) {
    for (const ShowLine& line : showLines(fileName, stored, charset)) {
        // setw holds for the next output only, so it is set again for each column, while left
        // stays on the stream. The widths are minimums: "version" is padded with ten spaces, and a
        // longer name is not cut.
        out << std::left << std::setw(nameWidth) << line.name;
        if (line.details.empty()) {
            out << line.value << '\n';
        } else {
            // The value is padded only when details follow, so other lines get no trailing spaces.
            // The extra space keeps a value of eight or more characters apart from its details.
            out << std::setw(valueWidth) << line.value << ' ' << line.details << '\n';
        }
    }
}

void writeShowJson(std::ostream& out, const std::string& fileName, const StoredSettings& stored) {
    out << jsonDocument(jsonMembers(fileName, stored));
}

}  // namespace sx
