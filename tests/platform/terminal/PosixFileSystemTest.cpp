/*
 * Tries file access on Linux with real files: which cause is reported for odd names and kinds of
 * file, which locks an open respects and takes, and whether an open file still belongs to its
 * name. Helpers turn a status into its cause, open and let go in one step, and keep a copied
 * program running. Some tests call the file system directly, while others drive a whole run with
 * typed keys and then read the screen and the folder. A substitute file system removes the name
 * between test and open, as another program might.
 */
#include "platform/terminal/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/ScreenText.h"
#include "support/TestRun.h"

namespace sx {
namespace {

namespace fs = std::filesystem;
using test::TestRun;

std::string causeOf(const FileStatus& status) {
    return status.ok() ? "no error" : status.cause();
}

// Opens for reading and writing and tells what became of it.
FileStatus openForWriting(FileSystem& files, const std::string& name) {
    // The TargetFile goes away with this function, so the caller gets just the status and has no
    // open file to close.
    std::unique_ptr<TargetFile> file;
    return files.openReadWrite(name, file);
}

// A copy of a system program, running for as long as the object lives.
class RunningProgram {
public:
    // Linux refuses to open a file for writing while it is being executed, and the private copy
    // lets a test provoke that without touching the system's program. The wait for the start is
    // limited to 500 * 2000 microseconds, about one second, and the program ends by itself after
    // 30 seconds.
    explicit RunningProgram(const fs::path& path) {
        fs::copy_file("/bin/sleep", path);
        pid_ = fork();
        if (pid_ == 0) {
            execl(path.c_str(), path.c_str(), "30", static_cast<char*>(nullptr));
            // execl returns only when it fails; _exit then keeps the child from carrying on with
            // the tests.
            _exit(127);
        }
        // Opening it for writing is refused once it runs; wait until it does.
        for (int i = 0;
             i < 500 && fs::read_symlink("/proc/" + std::to_string(pid_) + "/exe") != path; ++i) {
            usleep(2000);
        }
    }
    ~RunningProgram() {
        kill(pid_, SIGKILL);
        // Waiting collects the killed child, so no zombie stays behind and the program has stopped
        // running by the time the destructor returns.
        waitpid(pid_, nullptr, 0);
    }
    // A copy would kill and wait for the same process a second time, when its number may already
    // belong to another one.
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

private:
    pid_t pid_;
};

TEST(PosixFileSystem, HostileNamesAndFileKindsHaveAClearCause) {
    TestRun t;
    PosixFileSystem files;
    fs::create_directory(t.dir / "adir");
    // Opening a FIFO just for reading blocks until a writer comes, so its kind has to be found out
    // without such an open, or the test would hang.
    ASSERT_EQ(mkfifo((t.dir / "fifo").c_str(), 0600), 0);
    t.writeSample();
    RunningProgram running(t.dir / "program");
    struct Case {
        std::string name;
        const char* cause;
    };
    // A plain file in a folder's place counts as a missing path, as Sentinex.com/x shows. The last
    // name is given with its length, 12 + 1 + 1 = 14, because a string made from the bare literal
    // would end at the NUL. A system call would stop there too and see just Sentinex.com, so the
    // name has to be refused beforehand.
    const Case cases[] = {
        {(t.dir / "missing").string(), "File not found"},
        {(t.dir / "nodir" / "missing").string(), "Path not found"},
        {(t.dir / "Sentinex.com" / "x").string(), "Path not found"},
        {(t.dir / "adir").string(), "Path/File access error (a directory)"},
        {(t.dir / "fifo").string(), "Path/File access error (not a plain file)"},
        {"/dev/zero", "Path/File access error (not a plain file)"},
        {std::string(5000, 'n'), "Bad file name (too long)"},
        {(t.dir / "\xff\xfe.com").string(), "File not found"},
        {std::string("Sentinex.com\0x", 14), "Bad file name"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(causeOf(files.testExists(c.name)), c.cause) << c.name.substr(0, 60);
        EXPECT_EQ(causeOf(openForWriting(files, c.name)), c.cause) << c.name.substr(0, 60);
    }
    // Being executed does not get in the way of the existence test, just of the open for writing.
    EXPECT_EQ(causeOf(files.testExists((t.dir / "program").string())), "no error");
    EXPECT_EQ(causeOf(openForWriting(files, (t.dir / "program").string())),
              "File in use by a running program");
    // An open that creates missing files would have left one of these behind.
    EXPECT_FALSE(fs::exists(t.dir / "missing"));
    EXPECT_FALSE(fs::exists(t.dir / "nodir"));
}

// The owner may still read the file, so the existence test passes; it is the open for writing that
// lacks its permission.
TEST(PosixFileSystem, ReadOnlyFileIsRefusedForWriting) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write any file";
    }
    TestRun t;
    t.writeSample();
    fs::permissions(t.dir / "Sentinex.com", fs::perms::owner_read);
    PosixFileSystem files;
    auto name = (t.dir / "Sentinex.com").string();
    EXPECT_EQ(causeOf(files.testExists(name)), "no error");
    EXPECT_EQ(causeOf(openForWriting(files, name)), "Permission denied");
}

// Causes that running as root hides (a read-only file, a read-only file system) or that need
// hardware to provoke, worded from their system error.
TEST(PosixFileSystem, SystemErrorsAreWordedForTheUser) {
    const std::pair<int, const char*> cases[] = {
        {EACCES, "Permission denied"},   {EPERM, "Permission denied"},
        {EROFS, "Disk write-protected"}, {ETXTBSY, "File in use by a running program"},
        {ENOSPC, "Disk full"},           {EIO, "Device I/O error"},
        {EMFILE, "Too many files"},      {ELOOP, "Bad file name (too many links)"},
    };
    // The error numbers go straight to the wording function, so no file of that name is needed.
    for (auto [error, cause] : cases) {
        EXPECT_EQ(describeFileError(error, "Sentinex.com"), cause) << error;
    }
}

TEST(PosixFileSystem, SymbolicLinkIsFollowed) {
    TestRun t;
    t.writeSample();
    fs::create_symlink(t.dir / "Sentinex.com", t.dir / "link.com");
    PosixFileSystem files;
    std::unique_ptr<TargetFile> file;
    ASSERT_TRUE(files.openReadWrite((t.dir / "link.com").string(), file).ok());
    std::uint8_t byte = 0;
    // This byte comes from the sample behind the link, which shows that the open reached the
    // target file.
    EXPECT_TRUE(file->readByte(81, byte).ok());
    EXPECT_EQ(byte, '1');
    EXPECT_TRUE(file->close().ok());
}

// With a null new set, pthread_sigmask changes nothing and just reads the thread's blocked
// signals. The result is true when SIGINT, SIGTERM and SIGHUP are all blocked; a single free one
// makes it false.
bool signalsHeld() {
    sigset_t current;
    sigemptyset(&current);
    pthread_sigmask(SIG_BLOCK, nullptr, &current);
    return sigismember(&current, SIGINT) == 1 && sigismember(&current, SIGTERM) == 1 &&
           sigismember(&current, SIGHUP) == 1;
}

TEST(PosixFileSystem, AnUpdateHoldsTheRunsSignalsOff) {
    TestRun t;
    t.writeSample();
    PosixFileSystem files;
    std::unique_ptr<TargetFile> file;
    ASSERT_TRUE(files.openReadWrite((t.dir / "Sentinex.com").string(), file).ok());
    // Signals already blocked here would let the next check pass without holdInterruptions doing
    // anything.
    ASSERT_FALSE(signalsHeld());
    file->holdInterruptions();
    EXPECT_TRUE(signalsHeld());
    file->releaseInterruptions();
    EXPECT_FALSE(signalsHeld());
}

// Each kind of file that cannot be opened ends the run with the report, exit code 255 and
// nothing created or changed.
TEST(PosixFileSystem, RunEndsWithTheFatalReport) {
    struct Case {
        const char* typed;
        const char* report;
    };
    // The first three fail at the existence test. The running program passes it and fails at the
    // open, hence "while opening" in its report.
    const Case cases[] = {
        {"adir", "Path/File access error (a directory) while testing adir"},
        {"fifo", "Path/File access error (not a plain file) while testing fifo"},
        {"/dev/zero", "Path/File access error (not a plain file) while testing /dev/zero"},
        {"program", "File in use by a running program while opening program"},
    };
    for (const auto& c : cases) {
        TestRun t;
        fs::create_directory(t.dir / "adir");
        ASSERT_EQ(mkfifo((t.dir / "fifo").c_str(), 0600), 0);
        RunningProgram running(t.dir / "program");
        auto before = t.fileBytes("program");
        // The \r enters the name, and k is the key that the closing prompt waits for.
        t.keys.type(std::string(c.typed) + "\r").type("k");
        EXPECT_EQ(t.run(), 255) << c.typed;
        std::string report = c.report;
        // A row has 80 columns, so the report is filled up with spaces: the one for the running
        // program has 54 characters and gets 26. Matching the full row also shows that no older
        // text is left behind the report.
        EXPECT_EQ(t.row(22), report + std::string(80 - report.size(), ' '))
            << test::screenDump(t.console);
        EXPECT_EQ(t.row(24).substr(0, 31), "Hit any key to return to system");
        EXPECT_EQ(t.fileBytes("program"), before);
        int entries = static_cast<int>(
            std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()));
        // adir, fifo and program make three; a fourth entry would be something the run created.
        EXPECT_EQ(entries, 3) << c.typed;
    }
}

// A name that vanishes between the existence test and the open.
class VanishingFileSystem : public FileSystem {
public:
    // The status is taken before the removal, so the caller hears that the file exists and goes on
    // to an open that cannot find it. For a name that is already missing, remove returns false and
    // does not throw.
    FileStatus testExists(const std::string& name) override {
        FileStatus status = real.testExists(name);
        fs::remove(name);
        return status;
    }
    FileStatus openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) override {
        return real.openReadWrite(name, file);
    }
    FileStatus openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) override {
        return real.openReadOnly(name, file);
    }
    PosixFileSystem real;
};

TEST(PosixFileSystem, NameThatVanishesBeforeTheOpen) {
    TestRun t;
    t.writeSample();
    VanishingFileSystem vanishing;
    t.fileSystem = &vanishing;
    // Enter alone accepts the name on offer, which the report shows to be Sentinex.com; k then
    // answers the closing prompt.
    t.keys.type("\rk");
    EXPECT_EQ(t.run(), 255);
    std::string report = "File not found while opening Sentinex.com";
    EXPECT_EQ(t.row(22), report + std::string(80 - report.size(), ' '));
    EXPECT_TRUE(fs::is_empty(t.dir));
}

TEST(PosixFileSystem, AFileOpenForWritingKeepsOtherWritersOutUntilItCloses) {
    TestRun t;
    t.writeSample();
    std::string name = (t.dir / "Sentinex.com").string();
    PosixFileSystem files;
    std::unique_ptr<TargetFile> first;
    ASSERT_TRUE(files.openReadWrite(name, first).ok());
    // Both opens come from this one process, so the lock has to work between two opens and not
    // just between two processes. A classic fcntl record lock belongs to the process and would by
    // itself let this second open through.
    FileStatus second = openForWriting(files, name);
    EXPECT_EQ(second.message(), "File in use by another program while opening " + name);
    std::unique_ptr<TargetFile> reader;
    EXPECT_TRUE(files.openReadOnly(name, reader).ok()) << "reading needs no lock";
    EXPECT_TRUE(files.testExists(name).ok());
    EXPECT_TRUE(first->close().ok());
    // The reader is still open at this point, so an open for reading does not hold off a writer
    // either.
    EXPECT_TRUE(openForWriting(files, name).ok()) << "the lock goes with the close";
}

// Another program's whole-file lock (flock) refuses the open for writing; the open only tries
// that lock, so it leaves it free for others while the file is open.
TEST(PosixFileSystem, AWholeFileLockOfAnotherProgramIsSeenAndNotKept) {
    TestRun t;
    t.writeSample();
    std::string name = (t.dir / "Sentinex.com").string();
    PosixFileSystem files;
    // A shared lock has to refuse the open too, so the open must try for an exclusive one: a
    // shared try would succeed beside LOCK_SH. A flock belongs to the open file and not to the
    // process, so the holder here acts just as another program would.
    for (int kind : {LOCK_EX, LOCK_SH}) {
        int holder = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(holder, kind | LOCK_NB), 0);
        EXPECT_EQ(openForWriting(files, name).message(),
                  "File in use by another program while opening " + name)
            << kind;
        ::close(holder);
    }
    std::unique_ptr<TargetFile> file;
    ASSERT_TRUE(files.openReadWrite(name, file).ok());
    int other = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    // LOCK_NB makes a lock that is still held show up as a failed call and not as an endless wait.
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the open keeps no whole-file lock";
    ::close(other);
    EXPECT_TRUE(file->close().ok());
}

TEST(PosixFileSystem, AnOpenFileKnowsWhetherItsNameStillLeadsToIt) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> meanwhile;
        bool same;
    };
    // Appending changes the size and time of the file but not which file the name leads to, so the
    // check cannot rest on those.
    const Case cases[] = {
        {"untouched", [](const fs::path&) {}, true},
        {"written in place", [](const fs::path& p) { std::ofstream(p, std::ios::app) << 'x'; },
         true},
        {"deleted", [](const fs::path& p) { fs::remove(p); }, false},
        {"replaced",
         [](const fs::path& p) {
             // The new file is made beside the old one and moved over it, so the name never goes
             // missing. Asking whether the name exists would therefore not reveal the change.
             std::ofstream(p.string() + ".new") << "other";
             fs::rename(p.string() + ".new", p);
         },
         false},
        {"renamed away", [](const fs::path& p) { fs::rename(p, p.string() + ".old"); }, false},
    };
    for (const Case& c : cases) {
        TestRun t;
        t.writeSample();
        fs::path path = t.dir / "Sentinex.com";
        PosixFileSystem files;
        std::unique_ptr<TargetFile> file;
        ASSERT_TRUE(files.openReadWrite(path.string(), file).ok());
        // The change happens to the path while the file stays open. A deleted or renamed file
        // lives on behind its open handle, so without this check a write would still succeed and
        // go to a file the name no longer leads to.
        c.meanwhile(path);
        FileStatus identity = file->checkIdentity();
        EXPECT_EQ(identity.ok(), c.same) << c.what;
        if (!c.same) {
            EXPECT_EQ(identity.message(),
                      "File deleted or replaced by another program since it was opened, nothing "
                      "written")
                << c.what;
        }
    }
}

}  // namespace
}  // namespace sx
