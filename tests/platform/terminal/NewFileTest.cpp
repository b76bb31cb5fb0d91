/*
 * Checks that writing a new file leaves either all its bytes under the wanted name or no new file,
 * and that a name already taken keeps its contents. Disk trouble is brought about by resource
 * limits and system call filters, which would last for the rest of the process, so those writes
 * run in a forked child. The child sends the error text through a pipe; the parent compares it and
 * then looks at the directory. The part with the child needs x86-64.
 */
#include "platform/terminal/NewFile.h"

#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

#include "settingsfile/SampleFile.h"
#include "support/TestRun.h"

namespace sx {
namespace {

namespace fs = std::filesystem;

TEST(NewFile, NeverOverwrites) {
    test::TestRun t;
    auto path = (t.dir / "Sentinex.com").string();
    writeNewFile(path, sampleFileBytes());
    EXPECT_EQ(t.fileBytes(), sampleFileBytes());
    { std::ofstream(path, std::ios::binary) << "mine"; }
    EXPECT_THROW(writeNewFile(path, sampleFileBytes()), std::runtime_error);
    // The four bytes are "mine", so the refused write has neither emptied nor lengthened the file.
    EXPECT_EQ(t.fileBytes().size(), 4U);
}

#if defined(__x86_64__)

// Makes the given system calls fail with `error` in this child process from now on, as a file
// system without them or a failing disk would; the child ends when that cannot be done.
void failSystemCalls(const std::vector<int>& calls, int error) {
    // The architecture is looked at first, because call numbers mean other calls elsewhere; when
    // it matches, the jump skips the allowing return. Two calls make 4 + 2 * 2 + 1 = 9
    // instructions.
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (int call : calls) {
        // On a match the next instruction returns the error; otherwise it is jumped over, which
        // leads to the next call's pair or to the final allow.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
        program.push_back(
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & 0xFFFF)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Without privileges the kernel takes a filter only after no-new-privileges is set, so that
    // call has to come first.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        // The parent turns this exit code into "the child failed", so a case whose filter is not
        // in place cannot pass for a successful write.
        _exit(2);
    }
}

// What writeNewFile says in a child process prepared by `prepare`: "" when it succeeds.
std::string writeInChild(const std::string& path, std::span<const std::uint8_t> bytes,
                         const std::function<void()>& prepare) {
    std::array<int, 2> fds{};
    if (pipe(fds.data()) != 0) {
        return "no pipe";
    }
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        prepare();
        std::string said;
        try {
            writeNewFile(path, bytes);
        } catch (const std::runtime_error& error) {
            said = error.what();
        }
        [[maybe_unused]] ssize_t written = write(fds[1], said.data(), said.size());
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // program, which would otherwise run or be printed twice.
        _exit(0);
    }
    // The read loop ends only when no writing end is left open, so the parent's own copy has to go
    // first. Reading before waitpid also keeps a child with a long message from blocking on a full
    // pipe.
    close(fds[1]);
    std::string said;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(fds[0], buffer.data(), buffer.size())) > 0;) {
        said.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "the child failed";
}

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Each way the write can end leaves the complete file under its name or nothing at all, no
// temporary file, and a message with the true cause.
TEST(NewFile, LeavesTheWholeFileOrNothingAndTellsTheTrueCause) {
    const std::function<void()> asItIs = [] {};
    const std::function<void()> fullFile = [] {
        // The signal's default action would kill the child. Ignored, it lets the write fail with
        // EFBIG, which reads "File too large".
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{5000, 5000};  // the first write stops short, the next one fails
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const std::function<void()> noHardLinks = [] {
        failSystemCalls({SYS_link, SYS_linkat}, EPERM);
    };
    const std::function<void()> linksUnsupported = [] {
        failSystemCalls({SYS_link, SYS_linkat}, ENOTSUP);
    };
    const std::function<void()> fullFileNoHardLinks = [&] {
        fullFile();
        noHardLinks();
    };
    const std::function<void()> failingFlush = [] { failSystemCalls({SYS_fsync}, EIO); };
    struct Case {
        const char* what;
        const std::function<void()>& prepare;
        bool existing;        // a file of the user's is there already
        const char* message;  // after "PATH: "; "" for success
    };
    const Case cases[] = {
        {"as it should", asItIs, false, ""},
        {"no hard links (EPERM)", noHardLinks, false, ""},
        {"no hard links (ENOTSUP)", linksUnsupported, false, ""},
        {"the name is taken", asItIs, true, "File exists"},
        {"the name is taken, no hard links", noHardLinks, true, "File exists"},
        {"a short write on a full file", fullFile, false, "File too large"},
        {"a short write, no hard links", fullFileNoHardLinks, false, "File too large"},
        {"the flush fails", failingFlush, false, "Input/output error"},
    };
    // Four times the 5000-byte limit, so the limited write cannot finish. The values climb by 7
    // and wrap at 256: index 37 holds 259 - 256 = 3.
    std::vector<std::uint8_t> bytes(20000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestRun t;
        std::string path = (t.dir / "New.com").string();
        if (c.existing) {
            std::ofstream(path, std::ios::binary) << "mine";
        }
        std::string said = writeInChild(path, bytes, c.prepare);
        std::string expected = *c.message == '\0' ? "" : path + ": " + c.message;
        EXPECT_EQ(said, expected);
        bool written = *c.message == '\0';
        // Comparing the whole list catches a leftover whatever its name is. With one name at most
        // expected, the unspecified order of directory iteration does not matter.
        EXPECT_EQ(namesIn(t.dir), written || c.existing ? std::vector<std::string>{"New.com"}
                                                        : std::vector<std::string>{});
        if (written) {
            EXPECT_EQ(t.fileBytes("New.com"), bytes);
        } else if (c.existing) {
            EXPECT_EQ(t.fileBytes("New.com"), test::Bytes({'m', 'i', 'n', 'e'}));
        }
    }
}

#endif

}  // namespace
}  // namespace sx
