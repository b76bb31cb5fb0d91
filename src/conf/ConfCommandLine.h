#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conf/ScriptedAnswers.h"

namespace sx {

// The file operand that stands for standard input (show, check); "./-" names a file called "-".
inline constexpr std::string_view standardInputOperand = "-";

enum class ConfCommand { help, version, listSettings, show, check, set, create };

// What the command line asks for.
struct ConfRequest {
    ConfCommand command = ConfCommand::help;
    std::string file;
    bool json = false;     // show, check: one JSON object instead of lines
    bool normal = false;   // set: answer as a run without "-all"
    bool dryRun = false;   // set: tell what would change and write nothing
    TypedAnswers answers;  // set: NAME=VALUE, by question, each value in CP437 as if typed
    std::map<QuestionId, std::string> given;  // set: each value as the command line gives it
    bool password = false;                    // set: the password is read from standard input
};

// A command line that asks for nothing sensible; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name: a subcommand (show, check, set, new) with its
// operands, options anywhere before "--"; --help, --version or --list-settings anywhere win.
ConfRequest parseConfCommandLine(const std::vector<std::string>& args);

}  // namespace sx
