#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Console.h"
#include "platform/MemoryKeyboard.h"
#include "platform/RecordedTones.h"
#include "platform/terminal/PosixFileSystem.h"
#include "run/RunContext.h"
#include "run/RunOutcome.h"

namespace sx::test {

using Bytes = std::vector<std::uint8_t>;

// A whole run on the in-memory console, in a fresh temporary folder that is the current
// directory while the run goes on.
class TestRun {
public:
    TestRun();
    ~TestRun();
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

    // Writes the factory sample as `name` (default "Sentinex.com"), after `patch` has changed
    // its bytes; returns the bytes written.
    Bytes writeSample(const std::function<void(Bytes&)>& patch = {},
                      const std::string& name = "Sentinex.com");
    Bytes fileBytes(const std::string& name = "Sentinex.com") const;
    bool exists(const std::string& name) const;

    // Runs the program with the given command tail on the keys typed so far; returns the exit
    // code. Fails the test (and returns -1) when the keys run out.
    int run(std::string_view commandTail = "");
    // The same, returning how the run ended.
    RunOutcome runTold(std::string_view commandTail = "");

    // Row `row` with the screen dump as failure context.
    std::string row(int row) const;

    std::filesystem::path dir;
    Console console;
    MemoryKeyboard keys;
    RecordedTones tones;
    PosixFileSystem files;
    // The file layer the run uses; a test may point it at a wrapper that injects failures.
    FileSystem* fileSystem = &files;
};

}  // namespace sx::test
