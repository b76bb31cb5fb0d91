#include "run/RunDriver.h"

#include <algorithm>
#include <array>
#include <string>

#include "questions/LetterCase.h"
#include "questions/QuestionDriver.h"
#include "questions/QuestionTable.h"
#include "questions/ScreenAnswers.h"
#include "run/ExitCodes.h"
#include "run/RunContext.h"
#include "run/TargetLoading.h"
#include "screen/EndingTexts.h"
#include "screen/FileQuestion.h"
#include "screen/Frame.h"
#include "screen/ScreenLayout.h"
#include "screen/ShortenedText.h"
#include "screen/SpokenText.h"
#include "settingsfile/SettingsWriter.h"

namespace sx {
namespace {

// The hidden switch, built from its character codes so the text is not in the program as such.
std::string masterSwitch() {
    constexpr std::array<char, 10> codes = {45, 109, 97, 115, 116, 101, 114, 107, 101, 121};
    return std::string(codes.begin(), codes.end());
}

std::string defaultFileName() {
    return std::string(productName) + ".com";
}

// Asks for the file; on `settled`, the run's file name holds the name to open and its shown
// file name the name as shown.
Asked askFileName(RunContext& run) {
    drawFileQuestion(run.console, defaultFileName());
    run.announcements.asking(
        Asking::question, [] { return fileQuestionText(defaultFileName()); },
        [] { return helpWords(questionRow(QuestionId::fileName).help); });
    std::optional<SecretText> answer = run.editor.readLine(0, false);
    if (!answer) {
        return Asked::exhausted;
    }
    if (abandons(answer->view())) {
        return Asked::abandoned;
    }
    run.shownFileName = answer->empty() ? defaultFileName() : std::string(answer->view());
    run.fileName = answer->empty() ? run.shownFileName : run.editor.typedBytes();
    return Asked::settled;
}

// Clears the file question and lists the file as the first summary line.
void listFileName(RunContext& run, const std::string& shown) {
    clearFileQuestion(run.console);
    run.summary.addSummaryLine(questionRow(QuestionId::fileName).summary,
                               keepingEnd(shown, layout::summaryFileNameWidth));
}

// The place of a failure with the file's name as the summary line shows it.
std::string shownPlace(const RunContext& run, std::string place) {
    std::size_t at = run.fileName.empty() ? std::string::npos : place.find(run.fileName);
    if (at != std::string::npos) {
        place.replace(at, run.fileName.size(), run.shownFileName);
    }
    return place;
}

// The report of a failed file operation, then a key awaited with the file closed.
int fatalReport(RunContext& run, const FileStatus& error) {
    std::string place = shownPlace(run, error.place());
    bool namesFile =
        !run.shownFileName.empty() && place.find(run.shownFileName) != std::string::npos;
    showFatalReport(run.console, error.cause(), place, !namesFile);
    run.announcements.alert([&] { return fatalReportText(error.cause(), place); });
    run.outcome.ending = RunEnding::failed;
    run.outcome.failure = FileStatus(error.cause(), place);
    run.target.reset();
    run.keyboard.waitKey();
    return exitCodes::fatal;
}

// Blanks the prompt row, then commits the changes to the run's target file.
FileStatus writeChanges(RunContext& run, const StagedChanges& changes) {
    clearPromptRow(run.console);
    return commitChanges(*run.target, run.settings.asRead, changes);
}

// Closes the target file and ends the run with `exitCode`, or with the fatal report when the
// file does not close.
int closeAndEnd(RunContext& run, int exitCode) {
    FileStatus closed = run.closeTarget();
    return closed.ok() ? exitCode : fatalReport(run, closed);
}

// The "!" exit: abort message, target file closed, exit code 1.
int abandonRun(RunContext& run) {
    showAbandonLine(run.console, run.pane);
    run.outcome.ending = RunEnding::abandoned;
    return closeAndEnd(run, exitCodes::abandoned);
}

// The end of a run that stopped at a question: the "!" exit, or, where the keyboard gives no
// more keys, at once and without drawing (the screen's answers stop a question no other way).
int endAt(RunContext& run, Asked asked) {
    return asked == Asked::abandoned ? abandonRun(run) : exitCodes::keysExhausted;
}

// Opens the file and reads its settings; true when the questions may follow, else `exitCode`
// says how the run ends.
bool openAndRead(RunContext& run, int& exitCode) {
    FileStatus status = run.files.openReadWrite(run.fileName, run.target);
    ReadResult read = ReadResult::failed;
    if (status.ok()) {
        read = loadTargetSettings(run.console, run.pane, *run.target, run.shownFileName,
                                  run.modes.master, run.settings, status);
    }
    if (read == ReadResult::failed) {
        exitCode = fatalReport(run, status);
    } else if (read != ReadResult::ok) {
        run.outcome.ending =
            read == ReadResult::tooShort ? RunEnding::tooShort : RunEnding::versionMismatch;
        exitCode = closeAndEnd(run, exitCodes::versionMismatch);
    }
    return read == ReadResult::ok;
}

int runQuestionsAndWrite(RunContext& run) {
    if (Asked asked = askFileName(run); asked != Asked::settled) {
        return endAt(run, asked);
    }
    if (FileStatus exists = run.files.testExists(run.fileName); !exists.ok()) {
        return fatalReport(run, exists);
    }
    listFileName(run, run.shownFileName);
    if (int exitCode = 0; !openAndRead(run, exitCode)) {
        return exitCode;
    }
    ScreenAnswers typed(run.console, run.editor, run.pane, run.summary, run.modes.master,
                        run.announcements);
    Asked asked = askQuestions(questionOrder(run.modes), run.modes, run.settings, typed);
    if (asked != Asked::settled) {
        return endAt(run, asked);
    }
    StagedChanges changes(run.settings);
    if (FileStatus written = writeChanges(run, changes); !written.ok()) {
        return fatalReport(run, written);
    }
    run.outcome.ending = RunEnding::completed;
    run.outcome.written = changedSettings(changes);
    showClosingText(run.console, run.pane);
    FileStatus closed = closeAfterCommit(*run.target, changes, run.fileName);
    return closed.ok() ? exitCodes::completed : fatalReport(run, closed);
}

}  // namespace

Modes modesFromCommandTail(std::string_view commandTail) {
    std::string tail = lowerCased(
        commandTail.substr(std::min(commandTail.find_first_not_of(' '), commandTail.size())));
    return {tail.find("-all") != std::string::npos, tail.find(masterSwitch()) != std::string::npos};
}

RunOutcome runWithOutcome(Platform platform, std::string_view commandTail) {
    platform.console.clear();
    RunContext run(platform, modesFromCommandTail(commandTail));
    drawFrame(run.console);
    run.pane.showHelp(questionRow(QuestionId::fileName).help);
    run.outcome.exitCode = runQuestionsAndWrite(run);
    run.outcome.fileName = run.fileName;
    run.outcome.masterMode = run.modes.master;
    return std::move(run.outcome);
}

int runSetup(Platform platform, std::string_view commandTail) {
    return runWithOutcome(platform, commandTail).exitCode;
}

}  // namespace sx
