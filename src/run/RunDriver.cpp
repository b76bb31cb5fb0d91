#include "run/RunDriver.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/Cp437.h"
#include "questions/LetterCase.h"
#include "questions/QuestionDriver.h"
#include "questions/QuestionTable.h"
#include "questions/ScreenAnswers.h"
#include "run/ExitCodes.h"
#include "run/SettingsReading.h"
#include "screen/ColourScheme.h"
#include "screen/ErrorLine.h"
#include "screen/Frame.h"
#include "screen/ScreenLayout.h"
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

// A name longer than 27 characters shows as "..." and its last 24 characters.
std::string shownFileName(const std::string& name) {
    return name.size() <= 27 ? name : "..." + name.substr(name.size() - 24);
}

void blankRow(Console& console, int row) {
    console.moveTo(row, 1);
    use(console, colours::prompt);
    console.print(std::string(Console::columns, ' '));
}

// Asks for the file; on `settled`, the run's file name holds the name to open and its shown
// file name the name as shown.
Asked askFileName(RunContext& run) {
    Console& console = run.console;
    console.moveTo(layout::fileQuestionRow, 1);
    use(console, colours::prompt);
    console.print("  Copy of " + std::string(productName) + " to patch?  (");
    use(console, colours::defaultValue);
    console.print(defaultFileName());
    use(console, colours::prompt);
    console.print(")");
    console.moveTo(layout::promptRow, layout::fileNameColumn - 1);
    console.print(std::string(1, cp437::arrowRight));
    use(console, colours::input);
    std::optional<std::string> answer = run.editor.readLine(0, false);
    if (!answer) {
        return Asked::exhausted;
    }
    if (abandons(*answer)) {
        return Asked::abandoned;
    }
    run.shownFileName = answer->empty() ? defaultFileName() : *answer;
    run.fileName = answer->empty() ? run.shownFileName : run.editor.typedBytes();
    return Asked::settled;
}

// Clears the file question and lists the file as the first summary line.
void listFileName(RunContext& run, const std::string& shown) {
    blankRow(run.console, layout::fileQuestionRow);
    blankRow(run.console, layout::promptRow);
    run.summary.addSummaryLine(questionRow(QuestionId::fileName).summary, shownFileName(shown));
}

void showClosingText(RunContext& run) {
    const std::string p(productName);
    const std::array<std::string, 7> lines = {
        "  The parameters you entered above are now in effect for the " + p,
        "program file you specified.  If " + p + " is already loaded, you'll need to",
        "remove it from memory using the 'u' command (" + p + " u).  Then simply issue",
        "the " + p + " command again and the new parameters will take effect.",
        "REMEMBER, " + p + " can only be safely removed if it's the LAST resident",
        "program loaded.  If " + p + " is NOT the last TSR loaded, then you must",
        "remove it using commonly found TSR mamagement utilities or reboot.",
    };
    run.pane.clearHelpPane();
    use(run.console, colours::closing);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        run.console.moveTo(layout::closingRow + static_cast<int>(i), 3);
        run.console.print(lines[i], true);
    }
    run.console.moveTo(layout::errorRow, 1);
    run.console.print("  End " + std::string(utilityName) + ".");
}

// The place of a failure with the file's name as the summary line shows it.
std::string shownPlace(const RunContext& run, std::string place) {
    std::size_t at = run.fileName.empty() ? std::string::npos : place.find(run.fileName);
    if (at != std::string::npos) {
        place.replace(at, run.fileName.size(), run.shownFileName);
    }
    return place;
}

// The report of a failed file operation: cause and place on row 22, a key awaited on row 24.
int fatalReport(RunContext& run, const FileStatus& error) {
    // A long place keeps its end, which says what became of the file.
    std::string place = shownPlace(run, error.place());
    std::string message = error.cause() + " " + place;
    if (message.size() > Console::columns) {
        std::size_t kept = Console::columns - error.cause().size() - 4;
        message = error.cause() + " ..." + place.substr(place.size() - kept);
    }
    Console& console = run.console;
    use(console, colours::error);
    console.moveTo(layout::errorRow - 1, 1);
    console.print(std::string(Console::columns, ' '));
    console.moveTo(layout::errorRow - 1, 1);
    console.print(message, true);
    console.print(std::string(Console::columns, ' '));
    console.moveTo(layout::errorRow + 1, 1);
    console.print("Hit any key to return to system");
    run.target.reset();
    run.keyboard.waitKey();
    return exitCodes::fatal;
}

// Blanks the prompt row, then commits the changed settings to the run's target file.
FileStatus writeChangedSettings(RunContext& run) {
    run.console.moveTo(layout::promptRow, 1);
    use(run.console, colours::prompt);
    run.console.print(std::string(Console::columns, ' '));
    return commitChangedSettings(*run.target, run.settings);
}

// Closes the target file and ends the run with `exitCode`, or with the fatal report when the
// file does not close.
int closeAndEnd(RunContext& run, int exitCode) {
    FileStatus closed = run.closeTarget();
    return closed.ok() ? exitCode : fatalReport(run, closed);
}

// The "!" exit: abort message, target file closed, exit code 1.
int abandonRun(RunContext& run) {
    run.pane.clearHelpPane();
    use(run.console, colours::error);
    run.console.moveTo(layout::errorRow, 1);
    run.console.print(std::string(utilityName) + " aborted!  " + std::string(productName) +
                      " program file unchanged.");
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
        read = readSettings(run.console, run.pane, *run.target, run.shownFileName, run.modes.master,
                            run.settings, status);
    }
    if (read == ReadResult::failed) {
        exitCode = fatalReport(run, status);
    } else if (read != ReadResult::ok) {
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
    ScreenAnswers typed(run.console, run.editor, run.pane, run.summary, run.modes.master);
    Asked asked = askQuestions(questionOrder(run.modes), run.modes.detailed, run.settings, typed);
    if (asked != Asked::settled) {
        return endAt(run, asked);
    }
    if (FileStatus written = writeChangedSettings(run); !written.ok()) {
        return fatalReport(run, written);
    }
    showClosingText(run);
    return closeAndEnd(run, exitCodes::completed);
}

}  // namespace

Modes modesFromCommandTail(std::string_view commandTail) {
    std::string tail = lowerCased(
        commandTail.substr(std::min(commandTail.find_first_not_of(' '), commandTail.size())));
    return {tail.find("-all") != std::string::npos, tail.find(masterSwitch()) != std::string::npos};
}

int runSetup(Platform platform, std::string_view commandTail) {
    platform.console.clear();
    RunContext run(platform, modesFromCommandTail(commandTail));
    drawFrame(run.console);
    run.pane.showHelp(questionRow(QuestionId::fileName).help);
    return runQuestionsAndWrite(run);
}

}  // namespace sx
