#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "settingsfile/BlockLayout.h"
#include "settingsfile/SettingsBlock.h"

namespace sx {

// How a field of the block holds its value.
enum class FieldForm {
    byte,       // the value itself
    choice,     // one byte that holds one of two values, each with its word
    time,       // whole seconds as four ASCII digits, then their ticks as a word
    shortTime,  // whole seconds as one ASCII digit, then their ticks as a word
    password,   // fifteen characters, complemented and blank behind, then the length byte
    corner,     // the pop-up's row and column bytes, then the words of its rows' screen offsets
};

// The fields, in the order they are staged.
enum class FieldId {
    none,  // a question that fills no field of its own
    lockTimeout,
    unlockPassword,
    masterPassword,
    warnTime,
    blankTime,
    warnBeep,
    popup,
    popupCorner,
    alertBeep,
    idleTime,
    multiplex,
    clockVector,
    hotkeyMask,
    afterLast,  // not a field: one past the last, which every field must have a row
};

inline constexpr std::size_t fieldCount = static_cast<std::size_t>(FieldId::afterLast) - 1;

// The member that a byte, choice or time field fills, seen as a whole number.
struct FieldMember {
    int (*value)(const SettingsBlock& settings) = nullptr;
    bool (*changed)(const SettingsBlock& settings) = nullptr;
    void (*fill)(SettingsBlock& settings, int value) = nullptr;    // as read: not changed
    void (*change)(SettingsBlock& settings, int value) = nullptr;  // to be written
};

template <auto member>
inline constexpr FieldMember memberOf = {
    [](const SettingsBlock& s) { return static_cast<int>((s.*member).value); },
    [](const SettingsBlock& s) { return (s.*member).changed; },
    [](SettingsBlock& s, int value) {
        (s.*member).value = static_cast<std::remove_cvref_t<decltype((s.*member).value)>>(value);
    },
    [](SettingsBlock& s, int value) {
        (s.*member).change(static_cast<std::remove_cvref_t<decltype((s.*member).value)>>(value));
    },
};

// The seconds that an answer may give a time field: 0 where it may be off, else from shortest
// to longest (four digits hold up to 9999, but a time is at most 59:59). A longest of 0: below
// the lock time-out in force.
struct TimeRange {
    std::uint16_t shortest = 0;
    std::uint16_t longest = 0;
    bool offAllowed = false;
};

// The two values that a choice field holds, each with the word that names it.
struct Choice {
    std::uint8_t values[2]{};
    std::string_view words[2]{};
};

// One stored field: its form, its offsets, the value of a new file and the member it fills.
// The password fields fill the settings' password when the run edits theirs; the corner fills
// popupCorner.
struct FieldRow {
    FieldId id{};
    FieldForm form{};
    unsigned at = 0;        // the byte, the first digit, the first character, the corner's row
    unsigned secondAt = 0;  // the tick word, the length byte, the first row-offset word
    int factory = 0;        // byte, choice and time forms
    FieldMember member{};   // byte, choice and time forms
    TimeRange range{};      // time forms
    Choice choice{};        // choice form
    PasswordField password = PasswordField::unlock;  // password form
};

// The pop-up corner of a new file; its passwords are empty.
inline constexpr Corner factoryCorner{5, 11};

// Every field, in the order of FieldId.
std::span<const FieldRow> fieldRows();
// The row of a field (any id but none).
const FieldRow& fieldRow(FieldId id);

// The bytes a field of the form takes from `at` (a time form's digits) and from `secondAt`.
constexpr unsigned valueLength(FieldForm form) {
    switch (form) {
        case FieldForm::time:
            return 4;
        case FieldForm::password:
            return offsets::passwordCapacity;
        case FieldForm::corner:
            return 2;
        case FieldForm::byte:
        case FieldForm::choice:
        case FieldForm::shortTime:
            break;
    }
    return 1;
}
constexpr unsigned secondLength(FieldForm form) {
    switch (form) {
        case FieldForm::time:
        case FieldForm::shortTime:
            return 2;
        case FieldForm::password:
            return 1;
        case FieldForm::corner:
            return 10;
        case FieldForm::byte:
        case FieldForm::choice:
            break;
    }
    return 0;
}
constexpr bool isTime(FieldForm form) {
    return form == FieldForm::time || form == FieldForm::shortTime;
}

// Which of a choice field's two values the byte is: 0 or 1, or -1 for neither.
int choiceIndex(const FieldRow& field, int value);
// The word of a choice field's value, or nothing for a byte that is neither value.
std::string_view choiceWord(const FieldRow& field, int value);

// Whether the member that the field fills has changed (for a password field: the settings'
// password, whichever of the two fields the run edits).
bool memberChanged(const FieldRow& field, const SettingsBlock& settings);

}  // namespace sx
