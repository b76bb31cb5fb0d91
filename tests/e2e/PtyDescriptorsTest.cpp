// The program started with standard descriptors closed, as "2>&-" in a shell does.
#include <unistd.h>

#include <array>
#include <filesystem>

#include "PtyTest.h"

namespace sx::test {
namespace {

namespace fs = std::filesystem;

// What the program's descriptors are open on.
std::vector<fs::path> openFiles(pid_t pid) {
    // Descriptor numbers index the result, so files[2] is standard error. The first three get an
    // entry even when closed: read_symlink then fails, sets the error and returns an empty path.
    // Above 2 the walk stops at the first gap, so a descriptor beyond a gap isn't listed.
    std::vector<fs::path> files;
    fs::path fds = fs::path("/proc") / std::to_string(pid) / "fd";
    for (int fd = 0; fs::is_symlink(fds / std::to_string(fd)) || fd < 3; ++fd) {
        std::error_code error;
        files.push_back(fs::read_symlink(fds / std::to_string(fd), error));
    }
    return files;
}

struct ClosedCase {
    const char* name;
    std::vector<int> closed;
    bool runs;  // with standard input and output on the terminal
};

// Names the case in test output.
void PrintTo(const ClosedCase& c, std::ostream* out) {
    *out << c.name;
}

class ClosedDescriptors : public PtyTest, public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(ClosedDescriptors, AreOpenedOnTheNullDeviceBeforeTheProgramFile) {
    writeSample();
    std::vector<char> before = fileBytes();
    RunOptions options;
    options.closedFds = GetParam().closed;
    auto run = start(options);
    // Without a terminal on standard input or output the program must give up by itself, with 255,
    // and leave the file as it was.
    if (!GetParam().runs) {
        std::optional<RunEnding> ending = run->waitForEnd();
        ASSERT_TRUE(ending);
        EXPECT_EQ(ending->exitCode(), 255);
        EXPECT_EQ(fileBytes(), before);
        return;
    }
    ASSERT_TRUE(waitForField(*run, 11));
    // Enter alone takes the offered file name. At the next question, with its field at column 65,
    // the file is expected to be open.
    run->type("\r");
    ASSERT_TRUE(waitForField(*run, 65));
    std::vector<fs::path> files = openFiles(run->pid());
    // The indexing and the begin() + 3 below need at least three entries.
    ASSERT_GE(files.size(), 3u);
    for (int fd : GetParam().closed) {
        EXPECT_EQ(files[static_cast<std::size_t>(fd)], "/dev/null") << "descriptor " << fd;
    }
    // The file must be open once and at 3 or above. open() hands out the lowest free number, so
    // with descriptor 2 left closed the file could become standard error and receive messages.
    EXPECT_EQ(std::count(files.begin(), files.end(), fs::canonical(dir_ / "Sentinex.com")), 1);
    EXPECT_NE(std::find(files.begin() + 3, files.end(), fs::canonical(dir_ / "Sentinex.com")),
              files.end());
    run->type("!\r");
    std::optional<RunEnding> ending = run->waitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->exitCode(), 1);
    EXPECT_EQ(fileBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Descriptors, ClosedDescriptors,
                         ::testing::Values(ClosedCase{"StandardError", {2}, true},
                                           ClosedCase{"StandardInput", {0}, false},
                                           ClosedCase{"StandardOutputAndError", {1, 2}, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace sx::test
