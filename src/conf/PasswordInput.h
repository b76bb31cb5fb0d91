#pragma once

#include <istream>
#include <string>

#include "conf/ScriptedAnswers.h"
#include "platform/terminal/SignalRestore.h"

namespace sx {

// Password answers from a stream that is not a terminal: the old password (asked only when one
// is stored), then the new one, one per line; the re-typing repeats the new line.
class StreamPasswordLines : public PasswordLines {
public:
    explicit StreamPasswordLines(std::istream& in) : in_(in) {}
    StreamPasswordLines(const StreamPasswordLines&) = delete;
    StreamPasswordLines& operator=(const StreamPasswordLines&) = delete;
    std::optional<SecretText> next(PasswordStep step) override;

private:
    std::istream& in_;
    SecretText newLine_;
};

// Password answers typed at the terminal on standard input, each after a prompt on standard
// error, with echo off while it is typed (and back on should a signal end the process
// meanwhile); the re-typing is asked for too.
class TerminalPasswordLines : public PasswordLines {
public:
    explicit TerminalPasswordLines(SignalRestore& restore) : restore_(restore) {}
    std::optional<SecretText> next(PasswordStep step) override;

private:
    SignalRestore& restore_;
};

}  // namespace sx
