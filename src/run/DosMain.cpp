// The DOS program's entry, called by the start-up code (src/platform/dos/Startup.S).
#include <optional>

#include "platform/dos/DosPlatform.h"
#include "platform/dos/Process.h"
#include "run/RunDriver.h"

extern "C" [[noreturn]] void dos_main() {
    // The platform holds the 6 KB cell grid: it lives with the static data, not on the stack.
    static std::optional<sx::dos::DosPlatform> dos;
    dos.emplace();
    int exitCode = sx::runSetup(dos->platform(), sx::dos::commandTail());
    dos.reset();
    sx::dos::endProcess(static_cast<std::uint8_t>(exitCode));
}
