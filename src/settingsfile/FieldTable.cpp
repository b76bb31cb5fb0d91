#include "settingsfile/FieldTable.h"

#include <array>

#include "settingsfile/FieldEncoding.h"

namespace sx {
namespace {

using F = FieldForm;
using I = FieldId;
using S = SettingsBlock;
namespace o = offsets;

constexpr std::array<FieldRow, 13> rows = {{
    {I::lockTimeout, F::time, o::lockTimeoutSecs, o::lockTimeoutTicks, 300,
     memberOf<&S::lockTimeout>},
    {I::unlockPassword,
     F::password,
     o::unlockPassword,
     o::unlockPasswordLength,
     0,
     {},
     PasswordField::unlock},
    {I::masterPassword,
     F::password,
     o::masterPassword,
     o::masterPasswordLength,
     0,
     {},
     PasswordField::master},
    {I::warnTime, F::time, o::warnTimeSecs, o::warnTimeTicks, 285, memberOf<&S::warnTime>},
    {I::blankTime, F::time, o::blankTimeSecs, o::blankTimeTicks, 0, memberOf<&S::blankTime>},
    {I::warnBeep, F::byte, o::warnBeepTicks, 0, 4, memberOf<&S::warnBeep>},
    {I::popup, F::byte, o::popupEnabled, 0, 1, memberOf<&S::popup>},
    {I::popupCorner, F::corner, o::popupRow, o::popupRowOffsets},
    {I::alertBeep, F::byte, o::alertBeepTicks, 0, 4, memberOf<&S::alertBeep>},
    {I::idleTime, F::shortTime, o::idleSecs, o::idleTicks, 5, memberOf<&S::idleTime>},
    {I::multiplex, F::byte, o::multiplexId, 0, 0xCC, memberOf<&S::multiplex>},
    {I::clockVector, F::byte, o::clockVector, 0, clockVectors::soft, memberOf<&S::clockVector>},
    {I::hotkeyMask, F::byte, o::hotkeyMask, 0, 10, memberOf<&S::hotkeyMask>},
}};

constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i + 1) {
            return false;
        }
    }
    return true;
}
static_assert(inIdOrder(), "the field rows follow FieldId");

}  // namespace

std::span<const FieldRow> fieldRows() {
    return rows;
}

const FieldRow& fieldRow(FieldId id) {
    return rows[static_cast<std::size_t>(id) - 1];
}

unsigned valueLength(FieldForm form) {
    switch (form) {
        case FieldForm::time:
            return 4;
        case FieldForm::password:
            return offsets::passwordCapacity;
        case FieldForm::corner:
            return 2;
        case FieldForm::byte:
        case FieldForm::shortTime:
            break;
    }
    return 1;
}

unsigned secondLength(FieldForm form) {
    switch (form) {
        case FieldForm::time:
        case FieldForm::shortTime:
            return 2;
        case FieldForm::password:
            return 1;
        case FieldForm::corner:
            return 10;
        case FieldForm::byte:
            break;
    }
    return 0;
}

bool isTime(FieldForm form) {
    return form == FieldForm::time || form == FieldForm::shortTime;
}

}  // namespace sx
