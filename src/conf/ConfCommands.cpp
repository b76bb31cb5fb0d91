#include "conf/ConfCommands.h"

#include <algorithm>

#include "conf/CheckReport.h"
#include "conf/ConfCommandLine.h"
#include "conf/ConsistencyCheck.h"
#include "conf/DryRun.h"
#include "conf/FileFailure.h"
#include "conf/ShowReport.h"
#include "conf/StoredSettings.h"
#include "conf/StreamedFile.h"
#include "platform/terminal/NewFile.h"
#include "questions/DefaultTexts.h"
#include "questions/QuestionTable.h"
#include "run/ProgramNotices.h"
#include "settingsfile/FieldTable.h"
#include "settingsfile/SampleFile.h"
#include "settingsfile/SettingsWriter.h"

#ifndef SX_VERSION
#error "SX_VERSION must name the release"
#endif

namespace sx {
namespace {

namespace codes = confExitCodes;

constexpr const char* helpHead = R"(Usage: sxconf show [--json] FILE
       sxconf check [--json] FILE
       sxconf set [--normal] [--dry-run] FILE NAME=VALUE... [password]
       sxconf new FILE
       sxconf --help | --version | --list-settings
Shows, checks and changes the settings of a Sentinex program file without the
SXSetup dialogue, under the same rules and with the same bytes as the dialogue.

  show     print every setting (--json: as one JSON object)
  check    list every inconsistency; exit status 1 when there is one
  set      answer as a run of "sxsetup -all" in which each named setting's
           value is typed and every other question gets Enter (--normal: as a
           run without "-all"; only lock and password); nothing is written
           when a value is refused (--dry-run: nothing at all; what would
           change is shown, each setting and the bytes at their offsets)
  new      write a fresh sample program file; never overwrites

FILE "-" is standard input (show, check); a file named "-" is "./-".

  -h, --help   print this help and exit
  --version    print the version, the copyright and the licence, and exit
  --           end the options: every later word is a command, FILE or setting
  --list-settings
               print the settings that set takes, one a line, and exit

Settings for set, each typed as at its question (NAME= alone is Enter):
)";

constexpr const char* helpTail = R"(
Exit status: 0 done, 1 inconsistent or refused, 2 usage error or a file that
cannot be read or used, 255 a failing write.  See sxconf(1).
)";

// What a setting takes, as --help tells it: its row's words, then a time field's range.
std::string usageHelp(const QuestionRow& row) {
    std::string help(row.valueHelp);
    if (row.field == FieldId::none || !isTime(fieldRow(row.field).form)) {
        return help;
    }
    const FieldRow& field = fieldRow(row.field);
    const TimeRange& range = field.range;
    if (field.form == FieldForm::shortTime) {
        return help + ", " + std::to_string(range.shortest) + " to " +
               std::to_string(range.longest) + " seconds";
    }
    return help + ", " + (range.offAllowed ? "00:00 (off) or " : "") + timeText(range.shortest) +
           " to " + (range.longest == 0 ? "below the time-out" : timeText(range.longest));
}

// "NAME=FORM" is padded so that what the setting takes starts in column 20.
constexpr std::size_t usageWidth = 17;

// One setting's lines of the help: "  NAME=FORM", then what it takes, each further line of that
// in the same column.
void writeUsageLines(std::ostream& out, const QuestionRow& row) {
    std::string text = usageHelp(row);
    std::string usage(row.settingName);
    if (!row.valueForm.empty()) {
        usage += '=';
        usage += row.valueForm;
    }
    usage.resize(std::max(usage.size() + 1, usageWidth), ' ');
    std::string_view help = text;
    for (std::size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
        out << "  " << usage << help.substr(0, end) << '\n';
        usage.assign(usageWidth, ' ');
        help.remove_prefix(end + 1);
    }
    out << "  " << usage << help << '\n';
}

// The settings that take a value, in the order of the questions, then those named alone.
void writeHelp(std::ostream& out) {
    out << helpHead;
    for (bool named : {false, true}) {
        for (const QuestionRow& row : questionRows()) {
            // The first pass (named is false) takes the rows with a value form, the second those
            // without one. Rows with no setting name are left out of both.
            if (!row.settingName.empty() && row.valueForm.empty() == named) {
                writeUsageLines(out, row);
            }
        }
    }
    out << helpTail;
}

// Each setting that set takes, in the order of the questions: NAME= or NAME alone, "normal"
// where a run without -all asks it too (set --normal takes it) or "all", then the words of a
// setting that takes one of two.
void writeSettingList(std::ostream& out) {
    for (const QuestionRow& row : questionRows()) {
        if (row.settingName.empty()) {
            continue;
        }
        out << row.settingName << (row.valueForm.empty() ? " " : "= ")
            << ((row.askedIn & normalRun) != 0 ? "normal" : "all");
        if (row.field != FieldId::none && fieldRow(row.field).form == FieldForm::choice) {
            for (std::string_view word : fieldRow(row.field).choice.words) {
                out << ' ' << word;
            }
        }
        out << '\n';
    }
}

// A message on standard error, with nothing in it that could control the terminal.
void say(const ConfIo& io, const std::string& message) {
    io.err << "sxconf: " << visibleText(message, io.charset) << '\n';
}

// The file as messages and text reports name it.
std::string shownName(const std::string& file) {
    return file == standardInputOperand ? "standard input" : file;
}

// The place of a failure ("while writing NAME, file restored unchanged") without the file's
// name where the name ends it or a comma follows it.
std::string placeWithout(std::string place, const std::string& name) {
    // The space in front keeps the name from matching at the end of a longer word, and the test of
    // what follows skips a match that is only the start of one: for a file called "re", "
    // restored" is passed over.
    std::string named = " " + name;
    for (auto at = place.find(named); at != std::string::npos; at = place.find(named, at + 1)) {
        auto after = at + named.size();
        if (after == place.size() || place[after] == ',') {
            return place.erase(at, named.size());
        }
    }
    return place;
}

// A failed file operation as "FILE: what happened", the file named once, at the start.
void sayFileFailure(const ConfIo& io, const std::string& file, const FileStatus& status) {
    std::string name = shownName(file);
    // The place has to be searched for the name as shown, since standard input was opened under
    // that name and not as "-".
    std::string place = placeWithout(status.place(), name);
    say(io, name + ": " + status.cause() + (place.empty() ? "" : " " + place));
}

void usageFailure(const ConfIo& io, const std::string& why) {
    say(io, why);
    io.err << "Try 'sxconf --help' for more information.\n";
}

// Tells why a file cannot be used; false when it can.
bool unusable(const ConfIo& io, const std::string& file, ReadResult result,
              const std::string& versionDate) {
    if (result == ReadResult::tooShort) {
        say(io, shownName(file) + ": too short to hold a settings block (at least " +
                    std::to_string(offsets::blockEnd) + " bytes)");
    } else if (result == ReadResult::versionMismatch) {
        say(io, shownName(file) + ": version date <" + visibleFileBytes(versionDate, io.charset) +
                    "> is not <" + std::string(utilityVersionDate) +
                    ">: not a program file this version can configure");
    }
    return result != ReadResult::ok;
}

// Opens the file for reading, or reads standard input to its end for "-".
std::unique_ptr<TargetFile> openForReading(const std::string& name, ConfIo io) {
    std::unique_ptr<TargetFile> file;
    // Both branches fill file and yield a status, and a bad status throws here, so callers need
    // not test for a failed open.
    throwIfFailed(name == standardInputOperand ? StreamedFile::read(io.in, shownName(name), file)
                                               : io.files.openReadOnly(name, file));
    return file;
}

int show(const ConfRequest& request, ConfIo io) {
    std::unique_ptr<TargetFile> file = openForReading(request.file, io);
    StoredSettings stored;
    ReadResult result = readStoredSettings(*file, stored);
    // Closed before any output, so a failing close leaves nothing printed that looks like a full
    // report.
    throwIfFailed(file->close());
    if (unusable(io, request.file, result, stored.settings.versionDate)) {
        return codes::unusable;
    }
    if (request.json) {
        writeShowJson(io.out, request.file, stored);
    } else {
        writeShowText(io.out, shownName(request.file), stored, io.charset);
    }
    return codes::done;
}

// A file that is too short or has another version date comes back as a finding, so it gives code 1
// here, where show gives 2 for the same file.
int check(const ConfRequest& request, ConfIo io) {
    std::unique_ptr<TargetFile> file = openForReading(request.file, io);
    std::vector<Finding> findings = findInconsistencies(*file);
    throwIfFailed(file->close());
    if (request.json) {
        writeCheckJson(io.out, request.file, findings);
    } else {
        writeCheckText(io.out, shownName(request.file), findings, io.charset);
    }
    return findings.empty() ? codes::done : codes::found;
}

// Asks the password question as the run would: with the lines when it is named, with Enter
// when a password is stored, and not at all when none is (as "$" does with "-all").
// set answers as a run with "-all" does, or with --normal as a run without it.
Modes modesOf(const ConfRequest& request) {
    return {.all = !request.normal};
}

std::optional<std::string> settlePassword(const ConfRequest& request, ConfIo io,
                                          SettingsBlock& settings) {
    class EnterAlone : public PasswordLines {
    public:
        std::optional<SecretText> next(PasswordStep) override { return SecretText(); }
    } enter;
    if (!request.password && settings.password.value.empty()) {
        return std::nullopt;
    }
    return answerPassword(request.password ? io.passwords : enter, modesOf(request), settings);
}

// Reports a refused value; true when there was one.
bool refused(const ConfRequest& request, ConfIo io, const std::optional<Refusal>& refusal) {
    if (!refusal) {
        return false;
    }
    // The refused question may be one the command line did not name, since those left to Enter are
    // answered too; given then has no entry for it.
    auto given = request.given.find(refusal->question);
    std::string what(questionRow(refusal->question).settingName);
    what += given == request.given.end() || given->second.empty() ? " (Enter, not named)"
                                                                  : "=" + given->second;
    say(io, what + ": " + refusal->message);
    return true;
}

int commit(TargetFile& file, const SettingsBlock& settings, const std::string& name,
           const ConfIo& io) {
    StagedChanges changes(settings);
    FileStatus status = commitChanges(file, settings.asRead, changes);
    if (status.ok()) {
        status = closeAfterCommit(file, changes, name);
    }
    if (!status.ok()) {
        sayFileFailure(io, name, status);
        return codes::writeFailed;
    }
    return codes::done;
}

// Commits as `set` does, into a file that keeps the writes to itself, and tells what they
// would change.
int dryRun(const ConfRequest& request, TargetFile& file, const SettingsBlock& settings, ConfIo io) {
    DryRunFile dry(file);
    int code = commit(dry, settings, request.file, io);
    // After a failed commit, which has already been reported, there is nothing to compare. The
    // report reads the real file as well as dry, so it has to come before the close below.
    if (code == codes::done) {
        writeDryRunReport(io.out, request.file, file, dry, io.charset);
    }
    throwIfFailed(file.close());
    return code;
}

int set(const ConfRequest& request, ConfIo io) {
    std::unique_ptr<TargetFile> file;
    throwIfFailed(io.files.openReadWrite(request.file, file));
    SettingsBlock settings;
    FileStatus status;
    ReadResult result = decodeSettings(*file, false, settings, status);
    throwIfFailed(status);
    if (unusable(io, request.file, result, settings.versionDate)) {
        return codes::unusable;
    }
    if (refused(request, io, answerQuestions(request.answers, modesOf(request), settings))) {
        return codes::found;
    }
    if (auto message = settlePassword(request, io, settings)) {
        say(io, std::string(questionRow(QuestionId::password).settingName) + ": " + *message);
        return codes::found;
    }
    return request.dryRun ? dryRun(request, *file, settings, io)
                          : commit(*file, settings, request.file, io);
}

// Works without io.files: writeNewFile makes the file and throws when it cannot, which gives code
// 2 and not the 255 of a failed commit.
int create(const ConfRequest& request, ConfIo io) {
    try {
        writeNewFile(request.file, sampleFileBytes());
    } catch (const std::runtime_error& error) {
        say(io, error.what());
        return codes::unusable;
    }
    return codes::done;
}

int dispatch(const ConfRequest& request, ConfIo io) {
    switch (request.command) {
        case ConfCommand::help:
            writeHelp(io.out);
            return codes::done;
        case ConfCommand::version:
            io.out << "sxconf (SXSetup) " SX_VERSION "\nsettings block version date "
                   << utilityVersionDate << '\n'
                   << copyrightNotice;
            return codes::done;
        case ConfCommand::listSettings:
            writeSettingList(io.out);
            return codes::done;
        case ConfCommand::show:
            return show(request, io);
        case ConfCommand::check:
            return check(request, io);
        case ConfCommand::set:
            return set(request, io);
        case ConfCommand::create:
            return create(request, io);
    }
    return codes::unusable;
}

}  // namespace

int runConf(const std::vector<std::string>& args, ConfIo io) {
    // Declared outside both try blocks because the handler for FileFailure takes the file's name
    // from it.
    ConfRequest request;
    try {
        request = parseConfCommandLine(args);
    } catch (const UsageError& error) {
        usageFailure(io, error.what());
        return codes::unusable;
    }
    try {
        return dispatch(request, io);
    } catch (const FileFailure& error) {
        sayFileFailure(io, request.file, error.status());
    }
    return codes::unusable;
}

}  // namespace sx
