/*
 * Turns the argument words into a ConfRequest, or throws UsageError at the first thing that does
 * not fit. The words are split into options and operands before anything is judged, because the
 * command is the first operand and decides which options are allowed. For set, the operands after
 * the file become answers keyed by question, while the password is only noted as wanted.
 */
#include "conf/ConfCommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "conf/TypedText.h"
#include "questions/QuestionTable.h"

namespace sx {
namespace {

struct Split {
    std::vector<std::string> options;
    std::vector<std::string> operands;
};

// Only the first "--" ends the options and is dropped; a second one is an operand. A lone "-" is
// too short to be an option, so it can name standard input. For example, show --json -- -x gives
// the option --json and the operands show and -x.
Split split(const std::vector<std::string>& args) {
    Split parts;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            parts.options.push_back(arg);
        } else {
            parts.operands.push_back(arg);
        }
    }
    return parts;
}

ConfCommand commandNamed(const std::string& name) {
    if (name == "show") {
        return ConfCommand::show;
    }
    if (name == "check") {
        return ConfCommand::check;
    }
    if (name == "set") {
        return ConfCommand::set;
    }
    if (name == "new") {
        return ConfCommand::create;
    }
    throw UsageError("unknown command '" + name + "'");
}

// The options of the commands, which takeOption takes; --help and --version are found first.
void refuseUnknownOptions(const std::vector<std::string>& options) {
    // A word added here also needs a branch in takeOption, which otherwise refuses it for every
    // command.
    constexpr std::array<std::string_view, 3> known = {"--json", "--normal", "--dry-run"};
    for (const std::string& option : options) {
        if (std::find(known.begin(), known.end(), option) == known.end()) {
            throw UsageError("unknown option '" + option + "'");
        }
    }
}

// Needs request.command to be set already, since the same word can fit one command and not
// another: --json passes with show and throws with set. A repeated option just sets its flag
// again.
void takeOption(ConfRequest& request, const std::string& option) {
    bool json = option == "--json" &&
                (request.command == ConfCommand::show || request.command == ConfCommand::check);
    bool setting = request.command == ConfCommand::set;
    if (json) {
        request.json = true;
    } else if (setting && option == "--normal") {
        request.normal = true;
    } else if (setting && option == "--dry-run") {
        request.dryRun = true;
    } else {
        throw UsageError("option '" + option + "' is not one of this command's");
    }
}

// The settings that a run without "-all" asks for, as a list: "lock and password".
std::string namesInNormalRuns() {
    std::vector<std::string_view> names;
    for (const QuestionRow& row : questionRows()) {
        if ((row.askedIn & normalRun) != 0 && !row.settingName.empty()) {
            names.push_back(row.settingName);
        }
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Nothing goes before the first name, " and " before the last and ", " before those
        // between, so three names read "a, b and c".
        list += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        list += names[i];
    }
    return list;
}

void takeAssignment(ConfRequest& request, const std::string& arg) {
    auto equals = arg.find('=');
    // Without '=', equals is npos and substr takes the whole word, so name is right for both
    // forms.
    std::string name = arg.substr(0, equals);
    const QuestionRow* row = rowNamed(name);
    if (row == nullptr) {
        throw UsageError("no setting is named '" + name + "'");
    }
    if (request.normal && (row->askedIn & normalRun) == 0) {
        throw UsageError("with --normal only " + namesInNormalRuns() + " may be set");
    }
    if (row->id == QuestionId::password) {
        if (equals != std::string::npos) {
            throw UsageError(
                "the password is read from standard input: name it as 'password' alone");
        }
        if (request.password) {
            throw UsageError("password is named twice");
        }
        request.password = true;
        return;
    }
    if (equals == std::string::npos) {
        throw UsageError("'" + arg + "' needs a value: " + name + "=VALUE");
    }
    // Only the first '=' splits, so a value may contain others: A=b=c gives the value b=c. NAME=
    // gives an empty value, which stands for Enter.
    std::string value = arg.substr(equals + 1);
    // emplace keeps an existing entry and returns false, which is how a setting named twice is
    // caught.
    if (!request.answers.emplace(row->id, typedFromUtf8(value)).second) {
        throw UsageError(name + " is named twice");
    }
    request.given.emplace(row->id, value);
}

}  // namespace

ConfRequest parseConfCommandLine(const std::vector<std::string>& args) {
    Split parts = split(args);
    ConfRequest request;
    auto has = [&](const char* option) {
        return std::find(parts.options.begin(), parts.options.end(), option) != parts.options.end();
    };
    // Tested before any other rule, so a missing command or an unknown option beside --help does
    // not matter. The request goes back untouched because help is its default command.
    if (has("--help") || has("-h")) {
        return request;
    }
    if (has("--version")) {
        request.command = ConfCommand::version;
        return request;
    }
    if (has("--list-settings")) {
        request.command = ConfCommand::listSettings;
        return request;
    }
    refuseUnknownOptions(parts.options);
    if (parts.operands.empty()) {
        throw UsageError("no command given");
    }
    request.command = commandNamed(parts.operands.front());
    for (const std::string& option : parts.options) {
        takeOption(request, option);
    }
    bool setting = request.command == ConfCommand::set;
    std::size_t count = parts.operands.size();
    // The count includes the command and the file: "set FILE" has two operands and is refused,
    // while "show FILE" has exactly the two it needs.
    if (setting ? count < 3 : count != 2) {
        throw UsageError(setting ? "set needs a file and at least one NAME=VALUE"
                                 : parts.operands.front() + " needs exactly one file");
    }
    request.file = parts.operands[1];
    if (request.file == standardInputOperand &&
        (setting || request.command == ConfCommand::create)) {
        throw UsageError(parts.operands.front() +
                         " writes a file, not standard input: name a file called - as ./-");
    }
    // Operands 0 and 1 are the command and the file, so the loop does nothing except for set. It
    // has to follow the options, because takeAssignment reads request.normal.
    for (std::size_t i = 2; i < count; ++i) {
        takeAssignment(request, parts.operands[i]);
    }
    return request;
}

}  // namespace sx
