#pragma once

#include <istream>
#include <string>

#include "conf/ScriptedAnswers.h"

namespace sx {

// Password answers from a stream that is not a terminal: the old password (asked only when one
// is stored), then the new one, one per line; the re-typing repeats the new line.
class StreamPasswordLines : public PasswordLines {
public:
    explicit StreamPasswordLines(std::istream& in) : in_(in) {}
    ~StreamPasswordLines() override;
    StreamPasswordLines(const StreamPasswordLines&) = delete;
    StreamPasswordLines& operator=(const StreamPasswordLines&) = delete;
    std::optional<std::string> next(PasswordStep step) override;

private:
    std::istream& in_;
    std::string newLine_;
};

// Password answers typed at the terminal on standard input, each after a prompt on standard
// error, with echo off while it is typed; the re-typing is asked for too.
class TerminalPasswordLines : public PasswordLines {
public:
    std::optional<std::string> next(PasswordStep step) override;
};

}  // namespace sx
