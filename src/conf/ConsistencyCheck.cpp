/*
 * Compares the parts of a stored settings block with each other and with the rules of the
 * questions, and returns what disagrees as a list of findings. A file that is too short or has
 * another version date yields that one finding alone. Otherwise one Findings object gathers the
 * results of several passes over times, pop-up corner, question values and password lengths. The
 * time pass comes first because it records which settings have unreadable digits, and the later
 * value checks consult that record.
 */
#include "conf/ConsistencyCheck.h"

#include <algorithm>

#include "conf/FileFailure.h"
#include "conf/ShowReport.h"
#include "conf/StoredSettings.h"
#include "questions/DerivedWarnTime.h"
#include "questions/QuestionTable.h"
#include "settingsfile/FieldEncoding.h"
#include "settingsfile/FieldTable.h"
#include "settingsfile/Ticks.h"

namespace sx {
namespace {

using Q = QuestionId;

std::string nameOf(QuestionId id) {
    return std::string(questionRow(id).settingName);
}

// The name of the setting that a field holds: its question's, or the master password's.
std::string nameOf(const FieldRow& field) {
    // A field that no question row refers to falls through to the master password's name, so a new
    // field without a question would be reported under that name.
    for (const QuestionRow& row : questionRows()) {
        if (row.field == field.id) {
            return std::string(row.settingName);
        }
    }
    return std::string(shownNames::masterPassword.name);
}

// The last offset is inclusive: first 10 and count 2 give "offsets 10-11". count must be at least
// 1, or the end would lie before the start.
std::string range(unsigned first, unsigned count) {
    return count == 1
               ? "offset " + std::to_string(first)
               : "offsets " + std::to_string(first) + "-" + std::to_string(first + count - 1);
}

// Keeps a reference to the StoredSettings it is given, which must outlive it. Findings are listed
// in the order in which the checks are called.
class Findings {
public:
    explicit Findings(const StoredSettings& stored) : stored_(stored) {}

    void add(std::string setting, std::string message) {
        list_.push_back({std::move(setting), std::move(message)});
    }
    // Matches by name, so it answers correctly only once checkTime has run for the setting in
    // question.
    bool badDigits(const std::string& setting) const {
        return std::find(badDigits_.begin(), badDigits_.end(), setting) != badDigits_.end();
    }
    void checkTime(const FieldRow& field);
    void checkCorner();
    void checkValue(const QuestionRow& row);
    void checkWarning(const QuestionRow& row);
    void checkChoice(const QuestionRow& row, const FieldRow& field);
    void checkPasswordLength(const FieldRow& field);
    // Callable only on an rvalue, because it moves the list out of the object.
    std::vector<Finding> list() && { return std::move(list_); }

private:
    const StoredSettings& stored_;
    std::vector<Finding> list_;
    std::vector<std::string> badDigits_;
};

// A time is held twice, as decimal digits and as a tick word. The digits are taken as the value,
// and the tick word is judged against them.
void Findings::checkTime(const FieldRow& field) {
    const auto& block = stored_.block;
    unsigned count = valueLength(field.form);
    bool digits = std::all_of(block.begin() + field.at, block.begin() + field.at + count,
                              [](std::uint8_t b) { return b >= '0' && b <= '9'; });
    std::string name = nameOf(field);
    if (!digits) {
        badDigits_.push_back(name);
        add(name, count == 1
                      ? "the byte at " + range(field.at, 1) + " is not a decimal digit"
                      : "the bytes at " + range(field.at, count) + " are not all decimal digits");
        // Without readable digits there are no seconds to convert, so the tick word is not judged.
        return;
    }
    int seconds = field.member.value(stored_.settings);
    std::uint16_t stored = stored_.word(field.secondAt);
    // The expected word is computed afresh from the seconds, and a difference of a single tick is
    // already a finding.
    if (stored != secondsToTicks(seconds)) {
        add(name, "tick word " + std::to_string(stored) + " at " + range(field.secondAt, 2) +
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
            text += text.empty() ? "" : " ";
            text += std::to_string(value);
        }
        return text;
    };
    const FieldRow& field = fieldRow(FieldId::popupCorner);
    add(nameOf(field), "row offsets " + list(words) + " at " +
                           range(field.secondAt, secondLength(field.form)) + " disagree with row " +
                           std::to_string(corner.row) + ", column " +
                           std::to_string(corner.column) + ", which give " + list(wanted));
}

// The stored value is shown to its question as its default text.
void Findings::checkValue(const QuestionRow& row) {
    // The question's own check judges the text, so its rules and its message are not repeated
    // here. A time with unreadable digits already has a finding from checkTime and gets no second
    // one.
    std::string name(row.settingName);
    std::string shown = row.defaultText(stored_.settings);
    Verdict verdict = row.check(shown, stored_.settings);
    if (!verdict.accepted() && !badDigits(name)) {
        add(name, "stored value \"" + shown + "\": " + verdict.message);
    }
}

// Sound when the question would take it, or when it is what a new lock time-out brings along.
// Not judged against a lock time-out whose digits are unreadable.
void Findings::checkWarning(const QuestionRow& row) {
    const SettingsBlock& s = stored_.settings;
    if (badDigits(nameOf(Q::lockTimeout))) {
        return;
    }
    int lock = s.lockTimeout.value;
    const TimeRange& range = fieldRow(FieldId::lockTimeout).range;
    bool lockAccepted = lock >= range.shortest && lock <= range.longest;
    // With an accepted lock time-out, a warning time equal to derivedWarnTime(lock) is sound even
    // if the question would refuse it. A lock time-out outside its range excuses nothing, so the
    // warning time is then judged like any other value.
    if (!lockAccepted || s.warnTime.value != derivedWarnTime(lock)) {
        checkValue(row);
    }
}

// A byte that is neither of a choice field's values has no text that its question could be
// shown, so the byte itself is judged.
void Findings::checkChoice(const QuestionRow& row, const FieldRow& field) {
    int value = field.member.value(stored_.settings);
    const Choice& choice = field.choice;
    // A negative index means that the byte matches neither of the two values.
    if (choiceIndex(field, value) < 0) {
        add(std::string(row.settingName),
            "byte " + std::to_string(value) + " is neither " + std::to_string(choice.values[0]) +
                " nor " + std::to_string(choice.values[1]) + " (" + std::string(choice.words[0]) +
                ", " + std::string(choice.words[1]) + ")");
    }
}

void Findings::checkPasswordLength(const FieldRow& field) {
    int length = stored_.block[field.secondAt];
    // The message spells out the limit, so its text has to follow passwordCapacity if that
    // changes.
    if (length > static_cast<int>(offsets::passwordCapacity)) {
        add(nameOf(field), "length byte " + std::to_string(length) + " at " +
                               range(field.secondAt, 1) + " is above 15");
    }
}

// Each question that a run with "-all" would ask on the stored settings judges the value it
// would be shown.
void checkStoredValues(Findings& f, const SettingsBlock& s) {
    for (const QuestionRow& row : questionRows()) {
        // A row without a check has no rule to judge by. Whether a question is asked depends on
        // the stored settings, so the value of one that they leave out is not judged.
        if (row.check == nullptr || !askedAtItsTurn(row.id, s)) {
            continue;
        }
        // A row may have no field, so FieldId::none is ruled out before fieldRow is called.
        if (row.field != FieldId::none && fieldRow(row.field).form == FieldForm::choice) {
            f.checkChoice(row, fieldRow(row.field));
        } else if (row.id == Q::warnTime) {
            f.checkWarning(row);
        } else {
            f.checkValue(row);
        }
    }
}

}  // namespace

std::vector<Finding> findInconsistencies(TargetFile& file) {
    std::uint64_t size = 0;
    throwIfFailed(file.size(size));
    // A file of exactly blockEnd bytes is long enough. Because size is settled here, the read
    // below is tested only for a version mismatch.
    if (size < offsets::blockEnd) {
        return {{std::string(shownNames::file.name),
                 "holds " + std::to_string(size) + (size == 1 ? " byte" : " bytes") +
                     "; a settings block needs at least " + std::to_string(offsets::blockEnd)}};
    }
    StoredSettings stored;
    if (readStoredSettings(file, stored) == ReadResult::versionMismatch) {
        return {{std::string(shownNames::version.name),
                 "version date <" + stored.settings.versionDate + "> is not <" +
                     std::string(utilityVersionDate) + ">; nothing else is checked"}};
    }
    Findings findings(stored);
    // Must stay ahead of checkStoredValues: otherwise a time with unreadable digits could be
    // reported twice, and the warning time judged against a lock time-out that cannot be read.
    for (const FieldRow& field : fieldRows()) {
        if (isTime(field.form)) {
            findings.checkTime(field);
        }
    }
    findings.checkCorner();
    checkStoredValues(findings, stored.settings);
    // Goes by field rather than by question, so a password that no question asks for is checked
    // too.
    for (const FieldRow& field : fieldRows()) {
        if (field.form == FieldForm::password) {
            findings.checkPasswordLength(field);
        }
    }
    return std::move(findings).list();
}

}  // namespace sx
