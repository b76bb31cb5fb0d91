// Fuzz target: whole sessions on the in-memory console, checked after each run.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz/Session.h"

namespace {

// The process number keeps fuzzers running side by side from overwriting each other's sample file.
std::filesystem::path sessionDir() {
    auto dir =
        std::filesystem::temp_directory_path() / ("sxsetup-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

// The folder is made on the first call and reused for later inputs. Aborting is what makes the
// fuzzing engine record the input as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = sessionDir();
    std::string violation = sx::fuzz::checkSession({data, size}, dir);
    if (!violation.empty()) {
        std::fprintf(stderr, "session check failed: %s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
