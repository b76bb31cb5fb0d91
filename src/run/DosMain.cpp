// The DOS program's entry, called by the start-up code (src/platform/dos/Startup.S).
#include <optional>
#include <string>

#include "platform/dos/DosCalls.h"
#include "platform/dos/DosPlatform.h"
#include "platform/dos/Process.h"
#include "run/ProgramNotices.h"
#include "run/RunDriver.h"

namespace {

// Whether the tail is "/?" alone, blanks around it aside: the usage, not the dialogue.
bool asksForUsage(std::string_view tail) {
    auto first = tail.find_first_not_of(" \t");
    auto last = tail.find_last_not_of(" \t");
    return first != std::string_view::npos && tail.substr(first, last + 1 - first) == "/?";
}

// Prints the usage on standard output, each line ended with CR LF as DOS text is.
void printUsage() {
    constexpr std::uint16_t standardOutput = 1;
    std::string usage = sx::setupUsage(
        "SXSETUP", "See SXSETUP.TXT for the keys, the questions and the exit codes.\n");
    for (std::size_t at = usage.find('\n'); at != std::string::npos;
         at = usage.find('\n', at + 2)) {
        usage.insert(at, 1, '\r');
    }
    sx::dos::writeFile(standardOutput, usage.data(), static_cast<std::uint16_t>(usage.size()));
}

}  // namespace

extern "C" [[noreturn]] void dos_main() {
    if (asksForUsage(sx::dos::commandTail())) {
        printUsage();
        sx::dos::endProcess(0);
    }
    // The platform holds the 6 KB cell grid: it lives with the static data, not on the stack.
    static std::optional<sx::dos::DosPlatform> dos;
    dos.emplace();
    int exitCode = sx::runSetup(dos->platform(), sx::dos::commandTail());
    dos.reset();
    sx::dos::endProcess(static_cast<std::uint8_t>(exitCode));
}
