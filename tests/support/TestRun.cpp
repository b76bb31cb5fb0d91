/*
 * Gives a test a temporary folder of its own and runs the program inside it with a scripted
 * console, keys and tones. A test usually writes the sample file, types its keys, calls run and
 * then looks at the screen rows and the file's bytes; the folder goes away with the object.
 */
#include "support/TestRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

#include "run/RunDriver.h"
#include "settingsfile/SampleFile.h"
#include "support/ScreenText.h"

namespace sx::test {
namespace {

std::filesystem::path makeTempDir() {
    auto base = std::filesystem::temp_directory_path();
    std::random_device random;
    // create_directory returns false for a folder that already exists, so a name in use leads to
    // another try and two runs never share a folder.
    for (;;) {
        auto candidate = base / ("sxsetup-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            return candidate;
        }
    }
}

// Makes a folder the current directory for one scope.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& dir)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    // Restoring in the destructor also covers a run that ends with an exception.
    ~CurrentDirectory() { std::filesystem::current_path(previous_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace

TestRun::TestRun() : dir(makeTempDir()) {}

TestRun::~TestRun() {
    std::error_code ignored;
    // A test may have taken away the folder's permissions, which would keep its files from being
    // removed. The error code forms are used so that a failed clean-up does not throw from a
    // destructor.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir, ignored);
}

Bytes TestRun::writeSample(const std::function<void(Bytes&)>& patch, const std::string& name) {
    Bytes bytes = sampleFileBytes();
    // The patch works on the bytes before they are written, so the returned copy is what the file
    // should hold at the start of the run.
    if (patch) {
        patch(bytes);
    }
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// A file that cannot be opened comes back as empty bytes, not as an error.
Bytes TestRun::fileBytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TestRun::exists(const std::string& name) const {
    return std::filesystem::exists(dir / name);
}

int TestRun::run(std::string_view commandTail) {
    return runTold(commandTail).exitCode;
}

RunOutcome TestRun::runTold(std::string_view commandTail) {
    // File names in the run are relative, so they resolve to this folder.
    CurrentDirectory inside(dir);
    RunOutcome outcome = runWithOutcome(Platform{console, keys, tones, *fileSystem}, commandTail);
    // Running out of keys fails the test here, but the outcome is still returned and the test's
    // own checks go on.
    if (keys.ranOut()) {
        ADD_FAILURE() << "the scripted keys ran out while the program waited for a key; the "
                         "screen was:"
                      << screenDump(console);
    }
    return outcome;
}

std::string TestRun::row(int number) const {
    return rowText(console, number);
}

}  // namespace sx::test
