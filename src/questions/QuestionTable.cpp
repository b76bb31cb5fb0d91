#include "questions/QuestionTable.h"

#include <array>

#include "platform/Console.h"
#include "questions/AnswerChecks.h"
#include "questions/DefaultTexts.h"
#include "questions/HelpPages.h"
#include "settingsfile/FieldEncoding.h"
#include "settingsfile/HotkeyNames.h"

namespace sx {
namespace {

using S = SettingsBlock;
using A = std::string_view;
using E = EmptyAnswer;
using Q = QuestionId;

// In the order of a run with "-all".
constexpr std::array<QuestionRow, questionCount> rows = {{
    {.id = Q::fileName, .help = helpPages::fileName, .summary = {"  Patching"}, .settingName = ""},
    {.id = Q::lockTimeout,
     .help = helpPages::lockTimeout,
     .summary = {"  Keyboard Timeout Value"},
     .field = FieldId::lockTimeout,
     .settingName = "lock",
     .plainName = "lock time-out",
     .valueForm = "MM:SS",
     .valueHelp = "lock time-out",
     .askedIn = normalRun | allRun,
     .prompt = "  Time to elapse before locking keyboard?",
     .defaultWidth = 5,
     .maxLength = 5,
     .defaultText = [](const S& s) { return timeText(s.lockTimeout.value); },
     .check = [](A a, const S&) { return checkLockTimeout(a); }},
    {.id = Q::password,
     .help = helpPages::password,
     .summary = {"  Unlock Password", 25},
     .field = FieldId::unlockPassword,
     .settingName = "password",
     .plainName = "password",
     .valueHelp = "read from standard input: the old password (when one is\n"
                  "stored), then the new one, one per line",
     .askedIn = normalRun | allRun | masterRun},
    {.id = Q::warnTime,
     .help = helpPages::warnTime,
     .summary = {"  Timeout Warning Value"},
     .field = FieldId::warnTime,
     .settingName = "warn",
     .plainName = "timeout warning",
     .valueForm = "MM:SS",
     .valueHelp = "timeout warning",
     .askedIn = allRun,
     .prompt = "  Time to elapse before sounding timeout warning?",
     .defaultWidth = 5,
     .maxLength = 5,
     .blanksAfterArrow = 16,
     .emptyAnswer = E::validateDefaultAfterLockChange,
     .defaultText = [](const S& s) { return timeText(s.warnTime.value); },
     .check = [](A a, const S& s) { return checkWarnTime(a, s.lockTimeout.value); }},
    {.id = Q::warnBeep,
     .help = helpPages::warnBeep,
     .summary = {"    Warning Beep Duration"},
     .field = FieldId::warnBeep,
     .settingName = "warn-beep",
     .jsonKey = "warnBeep",
     .plainName = "warning beep",
     .valueForm = "N",
     .valueHelp = "warning beep, 1 to 16 ticks",
     .askedIn = allRun,
     .askedWhen = [](const S& s) { return s.warnTime.value != 0; },
     .notAskedReason = "not asked while the timeout warning is off (warn 00:00)",
     .prompt = "     Duration of timeout warning beep (ticks)?",
     .defaultWidth = 2,
     .maxLength = 2,
     .defaultText = [](const S& s) { return twoDigitText(s.warnBeep.value); },
     .check = [](A a, const S&) { return checkWarnBeep(a); }},
    {.id = Q::popup,
     .help = helpPages::popup,
     .summary = {"  Pop up 'Keyboard Locked' Msg"},
     .field = FieldId::popup,
     .settingName = "popup",
     .plainName = "pop-up window",
     .valueForm = "Y|N",
     .valueHelp = "the 'Keyboard Locked' window",
     .askedIn = allRun,
     .prompt = "  Should the 'Keyboard Locked' window appear?",
     .defaultWidth = 3,
     .maxLength = 3,
     .defaultText = [](const S& s) { return choiceText(FieldId::popup, s.popup.value, true); },
     .check = [](A a, const S&) { return checkPopup(a); }},
    {.id = Q::popupPos,
     .help = helpPages::popupPos,
     .summary = {"    Row:Col For Pop up Window"},
     .field = FieldId::popupCorner,
     .settingName = "popup-pos",
     .jsonKey = "popupPos",
     .plainName = "pop-up window's position",
     .valueForm = "RR:CC",
     .valueHelp = "its corner, row 01 to 21, column 01 to 57",
     .askedIn = allRun,
     .askedWhen = [](const S& s) { return !(s.popup.changed && s.popup.value == 0); },
     .notAskedReason = "not asked when the pop-up window is switched off (popup=no)",
     .prompt = "  Row:Col on screen for pop up window?",
     .defaultWidth = 5,
     .maxLength = 5,
     .defaultText = [](const S& s) { return cornerText(s.popupCorner.value); },
     .check = [](A a, const S&) { return checkPopupPos(a); }},
    {.id = Q::blankTime,
     .help = helpPages::blankTime,
     .summary = {"  Screen Blank Timeout Value"},
     .field = FieldId::blankTime,
     .settingName = "blank",
     .plainName = "screen blanking",
     .valueForm = "MM:SS",
     .valueHelp = "screen blanking",
     .askedIn = allRun,
     .prompt = "  Time to elapse before blanking screen?",
     .defaultWidth = 5,
     .maxLength = 5,
     .defaultText = [](const S& s) { return timeText(s.blankTime.value); },
     .check = [](A a, const S&) { return checkBlankTime(a); }},
    {.id = Q::alertBeep,
     .help = helpPages::alertBeep,
     .summary = {"  Lockout Alert Beep Duration"},
     .field = FieldId::alertBeep,
     .settingName = "alert-beep",
     .jsonKey = "alertBeep",
     .plainName = "lockout advisory beep",
     .valueForm = "N",
     .valueHelp = "lockout advisory beep, 0 (off) to 18 ticks",
     .askedIn = allRun,
     .prompt = "  Duration of lockout advisory beep (ticks)?",
     .defaultWidth = 2,
     .maxLength = 2,
     .defaultText = [](const S& s) { return twoDigitText(s.alertBeep.value); },
     .check = [](A a, const S&) { return checkAlertBeep(a); }},
    {.id = Q::hotkey,
     .help = helpPages::hotkey,
     .summary = {"  HotKey Attention Sequence"},
     .field = FieldId::hotkeyMask,
     .settingName = "hotkey",
     .plainName = "hotkey",
     .valueForm = "KEYS",
     .valueHelp = "2 to 4 of L, R (Shift keys), C (Ctrl), A (Alt)",
     .askedIn = allRun,
     .prompt = "  HotKey attention key combination?",
     .defaultWidth = 4,
     .alignRight = true,
     .maxLength = 4,
     .emptyAnswer = E::validateDefault,
     .defaultText = [](const S& s) { return std::string(hotkeyName(s.hotkeyMask.value)); },
     .check = [](A a, const S&) { return checkHotkey(a); }},
    {.id = Q::idleTime,
     .help = helpPages::idleTime,
     .summary = {"  Maximum Locked/Idle Value"},
     .field = FieldId::idleTime,
     .settingName = "idle",
     .plainName = "password idle time",
     .valueForm = "N",
     .valueHelp = "longest pause between password keys",
     .askedIn = allRun,
     .prompt = "  Maximum password entry keystroke idle time (seconds)?",
     .defaultWidth = 1,
     .maxLength = 1,
     .defaultText = [](const S& s) { return std::to_string(s.idleTime.value); },
     .check = [](A a, const S&) { return checkIdleTime(a); }},
    {.id = Q::multiplex,
     .help = helpPages::multiplex,
     .summary = {"  Multiplex Interrupt Number"},
     .field = FieldId::multiplex,
     .settingName = "multiplex",
     .plainName = "multiplex number",
     .valueForm = "HH",
     .valueHelp = "multiplex number, C0 to FF",
     .askedIn = allRun,
     .prompt = "  \xFE's multiplex interrupt number?",
     .defaultWidth = 2,
     .maxLength = 2,
     .emptyAnswer = E::validateDefault,
     .defaultText = [](const S& s) { return hexText(s.multiplex.value); },
     .check = [](A a, const S&) { return checkMultiplex(a); }},
    {.id = Q::clock,
     .help = helpPages::clock,
     .summary = {"  System Clock Interrupt"},
     .field = FieldId::clockVector,
     .settingName = "clock",
     .plainName = "clock interrupt",
     .valueForm = "S|H",
     .valueHelp = "soft or hard clock interrupt",
     .askedIn = allRun,
     .prompt = "  \xFE's system clock interrupt?",
     .defaultWidth = 4,
     .maxLength = 4,
     .defaultText =
         [](const S& s) { return choiceText(FieldId::clockVector, s.clockVector.value); },
     .check = [](A a, const S&) { return checkClock(a); }},
}};

// Counts the rows asked in a kind of run, at compile time, because orderIn needs the number as an
// array size. With the present rows it gives 1 for masterRun (the password), 2 for normalRun (lock
// time-out and password) and 12 for detailedRun, which is every row but the file name.
constexpr std::size_t countIn(unsigned kind) {
    std::size_t count = 0;
    for (const QuestionRow& row : rows) {
        // The masked value is a bit, not a count, so it is turned into 1 or 0 before adding. The
        // password row has askedIn 1 | 2 | 4 = 7 and counts for each kind; the warning time has 2,
        // and 2 & 1 = 0 leaves it out of a normal run.
        count += (row.askedIn & kind) != 0 ? 1 : 0;
    }
    return count;
}

// Kind is a template argument, not a parameter, because the array's length is part of the return
// type and has to be a constant.
template <unsigned Kind>
constexpr std::array<QuestionId, countIn(Kind)> orderIn() {
    std::array<QuestionId, countIn(Kind)> order{};
    std::size_t next = 0;
    for (const QuestionRow& row : rows) {
        if ((row.askedIn & Kind) != 0) {
            // Rows are taken in table order, so moving a row in the table moves its question in
            // the run. The test is the same as in countIn, so next ends exactly at the array's
            // size and no slot keeps its initial zero, which is no question's id. Change the two
            // tests together.
            order[next++] = row.id;
        }
    }
    return order;
}

constexpr auto normalOrder = orderIn<normalRun>();
constexpr auto allOrder = orderIn<allRun>();
constexpr auto masterOrder = orderIn<masterRun>();

constexpr bool eachIdHasOneRow() {
    for (int id = 1; id <= questionCount; ++id) {
        int found = 0;
        for (const QuestionRow& row : rows) {
            found += static_cast<int>(row.id) == id ? 1 : 0;
        }
        if (found != 1) {
            return false;
        }
    }
    return true;
}
static_assert(eachIdHasOneRow(), "every QuestionId has one row");

// The columns a text takes on the screen once the names are in.
constexpr std::size_t shownWidth(std::string_view text) {
    std::size_t width = 0;
    for (char c : text) {
        width += c == productMark ? productName.size() : c == utilityMark ? utilityName.size() : 1;
    }
    return width;
}

// A prompt ends before its "(", and the field fits the row behind the arrow.
constexpr bool promptsFit() {
    for (const QuestionRow& row : rows) {
        bool fits = row.defaultWidth > 0 &&
                    shownWidth(row.prompt) < static_cast<std::size_t>(row.tabColumn()) &&
                    layout::inputColumn + row.maxLength - 1 <= Console::columns &&
                    row.maxLength <= row.blanksAfterArrow;
        if (!row.prompt.empty() && !fits) {
            return false;
        }
    }
    return true;
}
static_assert(promptsFit(), "every prompt and its widest default fit before the input column");

// Every question has its help page and summary label; one that fills a field has its sxconf
// name, and one with a prompt its default text and check.
constexpr bool rowsComplete() {
    for (const QuestionRow& row : rows) {
        bool complete =
            !row.help.empty() && !row.summary.text.empty() &&
            (row.field == FieldId::none || !row.settingName.empty()) &&
            (row.prompt.empty() || (row.defaultText != nullptr && row.check != nullptr));
        if (!complete) {
            return false;
        }
    }
    return true;
}
static_assert(rowsComplete(), "every question row has its help page, label, name and check");

// The file's line and one per question asked.
static_assert(1 + allOrder.size() <= layout::summaryLines,
              "a run with -all fills no more than the summary panel");
static_assert(1 + normalOrder.size() <= layout::summaryLines &&
                  1 + masterOrder.size() <= layout::summaryLines,
              "every run fits the summary panel");

// Every setting that sxconf names is asked with "-all", so that the table's order, which show
// and its JSON follow, is the order of a run with "-all".
constexpr bool namedSettingsAskedInAll() {
    for (const QuestionRow& row : rows) {
        if (!row.settingName.empty() && (row.askedIn & allRun) == 0) {
            return false;
        }
    }
    return true;
}
static_assert(namedSettingsAskedInAll(), "show follows the order of a run with -all");

// Where each question's row stands in the table.
constexpr auto rowIndex = [] {
    std::array<std::uint8_t, questionCount + 1> index{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        index[static_cast<std::size_t>(rows[i].id)] = static_cast<std::uint8_t>(i);
    }
    return index;
}();

}  // namespace

// A view of the static table, so it stays valid for the whole run and nobody has to free it.
std::span<const QuestionRow> questionRows() {
    return rows;
}

const QuestionRow& questionRow(QuestionId id) {
    return rows[rowIndex[static_cast<std::size_t>(id)]];
}

std::span<const QuestionId> questionOrder(const Modes& modes) {
    if (modes.master) {
        return masterOrder;
    }
    if (modes.all) {
        return allOrder;
    }
    return normalOrder;
}

// The answer can change as settings are stored, so it holds only for the moment of the call. With
// a warning time of 0 the warning beep gives false; with 5 it gives true.
bool askedAtItsTurn(QuestionId id, const SettingsBlock& settings) {
    const QuestionRow& row = questionRow(id);
    // A row without a condition is asked every time. The null test has to come first, as it keeps
    // the call from going through a null pointer.
    return row.askedWhen == nullptr || row.askedWhen(settings);
}

// Matches settingName exactly, including case, and doesn't look at jsonKey: "warn-beep" finds its
// row, while "warnBeep" finds none. The pointer leads into the static table and stays valid.
const QuestionRow* rowNamed(std::string_view settingName) {
    for (const QuestionRow& row : rows) {
        // A row without a name can't be looked up, so an empty argument matches nothing.
        if (!row.settingName.empty() && row.settingName == settingName) {
            return &row;
        }
    }
    // Unlike questionRow, which falls back to a row, an unknown name gives null, and the caller
    // has to test for it before using the result.
    return nullptr;
}

}  // namespace sx
