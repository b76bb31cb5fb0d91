#include "settingsfile/FieldTable.h"

#include <iterator>

#include "settingsfile/BlockLayout.h"
#include "settingsfile/FieldEncoding.h"

namespace sx {
namespace {

using F = FieldForm;
using I = FieldId;
using S = SettingsBlock;
namespace o = offsets;

constexpr int longestTime = 59 * 60 + 59;

constexpr FieldRow rows[] = {
    {.id = I::lockTimeout,
     .form = F::time,
     .at = o::lockTimeoutSecs,
     .secondAt = o::lockTimeoutTicks,
     .factory = 300,
     .member = memberOf<&S::lockTimeout>,
     .range = {.shortest = 6, .longest = longestTime}},
    {.id = I::unlockPassword,
     .form = F::password,
     .at = o::unlockPassword,
     .secondAt = o::unlockPasswordLength,
     .password = PasswordField::unlock},
    {.id = I::masterPassword,
     .form = F::password,
     .at = o::masterPassword,
     .secondAt = o::masterPasswordLength,
     .password = PasswordField::master},
    {.id = I::warnTime,
     .form = F::time,
     .at = o::warnTimeSecs,
     .secondAt = o::warnTimeTicks,
     .factory = 285,
     .member = memberOf<&S::warnTime>,
     .range = {.shortest = 5, .offAllowed = true}},
    {.id = I::blankTime,
     .form = F::time,
     .at = o::blankTimeSecs,
     .secondAt = o::blankTimeTicks,
     .factory = 0,
     .member = memberOf<&S::blankTime>,
     .range = {.shortest = 6, .longest = longestTime, .offAllowed = true}},
    {.id = I::warnBeep,
     .form = F::byte,
     .at = o::warnBeepTicks,
     .factory = 4,
     .member = memberOf<&S::warnBeep>},
    {.id = I::popup,
     .form = F::choice,
     .at = o::popupEnabled,
     .factory = 1,
     .member = memberOf<&S::popup>,
     .choice = {{1, 0}, {"yes", "no"}}},
    {.id = I::popupCorner, .form = F::corner, .at = o::popupRow, .secondAt = o::popupRowOffsets},
    {.id = I::alertBeep,
     .form = F::byte,
     .at = o::alertBeepTicks,
     .factory = 4,
     .member = memberOf<&S::alertBeep>},
    {.id = I::idleTime,
     .form = F::shortTime,
     .at = o::idleSecs,
     .secondAt = o::idleTicks,
     .factory = 5,
     .member = memberOf<&S::idleTime>,
     .range = {.shortest = 1, .longest = 9}},
    {.id = I::multiplex,
     .form = F::byte,
     .at = o::multiplexId,
     .factory = 0xCC,
     .member = memberOf<&S::multiplex>},
    {.id = I::clockVector,
     .form = F::choice,
     .at = o::clockVector,
     .factory = clockVectors::soft,
     .member = memberOf<&S::clockVector>,
     .choice = {{clockVectors::soft, clockVectors::hard}, {"soft", "hard"}}},
    {.id = I::hotkeyMask,
     .form = F::byte,
     .at = o::hotkeyMask,
     .factory = 10,
     .member = memberOf<&S::hotkeyMask>},
};

constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i + 1) {
            return false;
        }
    }
    return true;
}
static_assert(std::size(rows) == fieldCount, "every FieldId has its row");
static_assert(inIdOrder(), "the field rows follow FieldId");

// How many of the fields, the version date and the spare bytes take the offset.
constexpr int takers(unsigned offset) {
    auto within = [offset](unsigned from, unsigned count) {
        return offset >= from && offset < from + count ? 1 : 0;
    };
    int count = within(o::versionDate, static_cast<unsigned>(utilityVersionDate.size()));
    for (const FieldRow& row : rows) {
        count +=
            within(row.at, valueLength(row.form)) + within(row.secondAt, secondLength(row.form));
    }
    for (unsigned spare : o::spareBytes) {
        count += within(spare, 1);
    }
    return count;
}

constexpr bool eachByteTakenOnce() {
    for (unsigned offset = o::blockStart; offset < o::blockEnd; ++offset) {
        if (takers(offset) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(eachByteTakenOnce(),
              "each byte of the block belongs to one field, the version date or the spare bytes");

}  // namespace

std::span<const FieldRow> fieldRows() {
    return rows;
}

const FieldRow& fieldRow(FieldId id) {
    // popupCorner has id 8, so its row is rows[7]. Passing none would wrap the index far outside
    // the table.
    return rows[static_cast<std::size_t>(id) - 1];
}

int choiceIndex(const FieldRow& field, int value) {
    for (int i = 0; i < 2; ++i) {
        if (field.choice.values[i] == value) {
            return i;
        }
    }
    return -1;
}

std::string_view choiceWord(const FieldRow& field, int value) {
    int index = choiceIndex(field, value);
    return index < 0 ? std::string_view() : field.choice.words[index];
}

bool memberChanged(const FieldRow& field, const SettingsBlock& settings) {
    switch (field.form) {
        case FieldForm::password:
            return settings.password.changed;
        case FieldForm::corner:
            return settings.popupCorner.changed;
        case FieldForm::byte:
        case FieldForm::choice:
        case FieldForm::time:
        case FieldForm::shortTime:
            break;
    }
    return field.member.changed(settings);
}

}  // namespace sx
