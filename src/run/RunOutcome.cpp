#include "run/RunOutcome.h"

#include "questions/QuestionTable.h"
#include "screen/Names.h"

namespace sx {
namespace {

// "a", "a and b", "a, b and c".
std::string listed(const RunOutcome& outcome) {
    std::string list;
    for (std::size_t i = 0; i < outcome.written.size(); ++i) {
        QuestionId id = outcome.written[i];
        if (i > 0) {
            // With three settings, i = 1 gives 2 of 3 and a comma, i = 2 gives 3 of 3 and "and";
            // with two, i = 1 is already the last.
            list += i + 1 == outcome.written.size() ? " and " : ", ";
        }
        list += outcome.masterMode && id == QuestionId::password
                    ? std::string("master password")
                    : std::string(questionRow(id).plainName);
    }
    return list;
}

std::string endingText(const RunOutcome& outcome, const std::string& file) {
    const std::string product(productName);
    switch (outcome.ending) {
        case RunEnding::completed:
            return outcome.written.empty()
                       ? "Completed: nothing changed, " + file + " left as it was"
                       : "Completed: " + listed(outcome) + " written to " + file;
        case RunEnding::versionMismatch:
            return "Ended: the version date of " + file + " does not match, nothing written";
        case RunEnding::tooShort:
            return "Ended: " + file + " is too short to be a " + product +
                   " program file, nothing written";
        case RunEnding::abandoned:
            // Tests the name the run recorded, not the text to display: it is still empty when the
            // run is abandoned at the file question.
            return outcome.fileName.empty() ? "Abandoned before a file was named"
                                            : "Abandoned: " + file + " unchanged";
        case RunEnding::failed:
            return "Failed: " + outcome.failure.message();
        case RunEnding::keysExhausted:
            // Leaves the switch for the last return, which also covers a value outside the
            // enumerators.
            break;
    }
    return "Ended: no more keys";
}

}  // namespace

std::vector<QuestionId> changedSettings(const StagedChanges& changes) {
    std::vector<QuestionId> ids;
    for (const QuestionRow& row : questionRows()) {
        if (row.field != FieldId::none && changes.changed(row.field)) {
            ids.push_back(row.id);
        }
    }
    return ids;
}

std::string outcomeText(const RunOutcome& outcome, std::string_view fileName) {
    return endingText(outcome, std::string(fileName)) + " (exit code " +
           std::to_string(outcome.exitCode) + ")";
}

}  // namespace sx
