// Whole runs of SXSETUP.EXE in DOSBox, each compared with an in-memory run of the same core
// on the same keys: the screen (characters, attributes and cursor) cell for cell, the exit
// code, and the program file byte for byte as the Unix build's file layer leaves it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "DosBox.h"
#include "KeyScript.h"
#include "RunScripts.h"
#include "ScreenFile.h"
#include "platform/RecordedTones.h"
#include "platform/terminal/PosixFileSystem.h"
#include "run/RunDriver.h"
#include "support/ScreenText.h"

namespace sx::test {
namespace {

namespace fs = std::filesystem;

enum class Input : std::uint8_t { monitor, redirected };
enum class Disk : std::uint8_t {
    plain,        // a folder of the host
    cdrom,        // a folder mounted as a CD-ROM drive: DOS refuses to change the file
    writeProtect  // the first write meets a write-protected disk (critical error)
};

struct DosCase {
    const char* name;
    const char* commandTail;
    KeyScript keys;
    Input input = Input::monitor;
    Disk disk = Disk::plain;
    bool mismatchedDate = false;
    int exitCode = 2;
    const char* machine = "svga_s3";  // hercules: a monochrome adapter (mode 7, B000h)
    int startMode = -1;               // the video mode the program finds, if not DOSBox's own
};

const char* const fileName = "Sentinex.com";
const std::string hercules = "hercules";
const char* const hiddenSwitch = " -masterkey";

std::vector<DosCase> cases() {
    KeyScript normal = scripts::normalRun();
    KeyScript all = scripts::allRun();
    KeyScript scrolling = scripts::helpScrolling();
    return {
        {"Normal", "", normal},
        {"NormalRedirected", "", normal, Input::redirected},
        {"All", " -all", all},
        {"AllRedirected", " -all", all, Input::redirected},
        {"Master", hiddenSwitch, KeyScript().type("\rMASTER\rMASTER\r")},
        {"AbandonedWithBang", "", KeyScript().type("\r05:3\x1b!\r"), Input::monitor, Disk::plain,
         false, 1},
        {"ControlBreak", " -all", KeyScript().type("\r12").controlBreak(), Input::monitor,
         Disk::plain, false, 1},
        {"ControlC", "", KeyScript().type("\r").controlC(), Input::redirected, Disk::plain, false,
         1},
        {"EndOfInput", "", KeyScript().type("\r10:00"), Input::redirected, Disk::plain, false, 1},
        {"MissingFile", "", KeyScript().type("NOFILE.COM\r").snapshot().type("x"), Input::monitor,
         Disk::plain, false, 255},
        // DOSBox says "File not found" for a folder that does not exist when the path has '/'.
        {"MissingFolder", "", KeyScript().type("nodir/SENTINEX.COM\r").snapshot().type("x"),
         Input::monitor, Disk::plain, false, 255},
        {"VersionMismatch", "", KeyScript().type("\r"), Input::monitor, Disk::plain, true, 2},
        {"RefusedWrite", "", KeyScript(normal).type("x"), Input::monitor, Disk::cdrom, false, 255},
        {"WriteProtected", "", KeyScript(normal).type("x"), Input::monitor, Disk::writeProtect,
         false, 255},
        {"Monochrome", " -all", all, Input::monitor, Disk::plain, false, 2, "hercules"},
        {"FortyColumns", "", normal, Input::monitor, Disk::plain, false, 2, "svga_s3", 1},
        {"HelpScrolling", "", scrolling, Input::monitor, Disk::plain, false, 1},
        // 400 digits past the lock time-out's limit, each refused with a beep.
        {"BurstPastALimit", "",
         KeyScript().type("\r10:00" + std::string(400, '0') + "\rSECRET\rSECRET\r"),
         Input::redirected},
    };
}

// The DOS side of a case: its folder (C:\Cnn) holds the keys, the exit code and the screen
// files, and the program file unless a CD-ROM drive holds that.
struct DosSide {
    fs::path folder;
    fs::path programFile;
    std::string dosFolder;  // C:\Cnn
};

// The lines of the start-up batch that run one case.
std::vector<std::string> caseLines(const DosCase& c, const DosSide& side) {
    std::vector<std::string> lines = {"cd " + side.dosFolder};
    bool monitor = c.input == Input::monitor;
    lines.push_back(std::string("C:\\TESTMON.COM") + (monitor ? " KEYS.KEY" : "") +
                    (c.disk == Disk::writeProtect ? " /W" : "") +
                    (c.startMode >= 0 ? " /M" + std::to_string(c.startMode) : ""));
    if (c.disk == Disk::cdrom) {
        lines.push_back("d:");
    }
    lines.push_back(std::string("C:\\SXSETUP.EXE") + c.commandTail +
                    (monitor ? "" : " < " + side.dosFolder + "\\KEYS.TXT"));
    for (int level : {1, 2, 3, 255}) {
        lines.push_back("if errorlevel " + std::to_string(level) + " echo " +
                        std::to_string(level) + " >> " + side.dosFolder + "\\RC.TXT");
    }
    lines.push_back("c:");
    lines.push_back("cd \\");
    return lines;
}

// The exit code as the `if errorlevel` lines saw it: the highest level reached.
int observedExitCode(const fs::path& folder) {
    std::ifstream in(folder / "RC.TXT");
    int level = 0;
    int highest = 0;
    while (in >> level) {
        highest = std::max(highest, level);
    }
    return highest;
}

// A target file whose first `failing` writes fail with the cause a DOS disk would give.
class RefusingFile : public TargetFile {
public:
    RefusingFile(std::unique_ptr<TargetFile> inner, std::string cause, int failing)
        : inner_(std::move(inner)), cause_(std::move(cause)), failing_(failing) {}
    FileStatus size(std::uint64_t& bytes) const override { return inner_->size(bytes); }
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        return inner_->readByte(offset, byte);
    }
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override {
        if (failing_ == 0) {
            return inner_->writeAt(offset, bytes);
        }
        --failing_;
        return FileStatus(cause_, std::string("while writing ") + fileName);
    }
    FileStatus sync() override { return inner_->sync(); }
    FileStatus close() override { return inner_->close(); }

private:
    std::unique_ptr<TargetFile> inner_;
    std::string cause_;
    int failing_;
};

class RefusingFileSystem : public FileSystem {
public:
    RefusingFileSystem(std::string cause, int failing)
        : cause_(std::move(cause)), failing_(failing) {}
    FileStatus testExists(const std::string& name) override { return files_.testExists(name); }
    FileStatus openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) override {
        FileStatus status = files_.openReadWrite(name, file);
        if (status.ok()) {
            file = std::make_unique<RefusingFile>(std::move(file), cause_, failing_);
        }
        return status;
    }
    FileStatus openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) override {
        return files_.openReadOnly(name, file);
    }

private:
    PosixFileSystem files_;
    std::string cause_;
    int failing_;
};

struct MemoryRun {
    Console console;
    std::vector<Console> snapshots;
    int exitCode = 0;
    Bytes file;
    std::size_t tonesAsked = 0;
};

// The same keys on the in-memory console, in a folder of its own holding the same file.
MemoryRun runInMemory(const DosCase& c) {
    fs::path folder = makeTempDir("sxsetup-dos-memory-");
    writeBytes(folder / fileName, startBytes(c.mismatchedDate));
    fs::path previous = fs::current_path();
    fs::current_path(folder);
    MemoryRun run;
    ScriptKeyboard keyboard(c.keys, run.console);
    RecordedTones tones;
    PosixFileSystem plain;
    RefusingFileSystem cdrom("Access denied", 1000);
    RefusingFileSystem writeProtected("Write protect error", 1);
    FileSystem* files = &plain;
    if (c.disk == Disk::cdrom) {
        files = &cdrom;
    } else if (c.disk == Disk::writeProtect) {
        files = &writeProtected;
    }
    run.exitCode = runSetup(Platform{run.console, keyboard, tones, *files}, c.commandTail);
    fs::current_path(previous);
    run.snapshots = keyboard.snapshots;
    run.tonesAsked = tones.tones.size();
    run.file = readBytes(folder / fileName);
    fs::remove_all(folder);
    return run;
}

// Names the case in test output.
void PrintTo(const DosCase& c, std::ostream* out) {
    *out << c.name;
}

fs::path sxsetupExe() {
    return SX_DOS_EXE;
}
fs::path testMonitor() {
    return SX_TEST_MONITOR;
}

// The folder of the refused start on an old DOS version (C:\OLDDOS).
const char* const oldDosFolder = "OLDDOS";
// The folder of the run with "/?" (C:\USAGE), where the monitor then keeps its screen files.
const char* const usageFolder = "USAGE";

// A DOSBox session for each machine type runs its cases one after the other; the colour one
// then runs the program once more under an older DOS version than it needs.
class DosSession : public testing::Environment {
public:
    void SetUp() override {
        root_ = makeTempDir("sxsetup-dos-");
        ASSERT_TRUE(fs::exists(sxsetupExe()))
            << sxsetupExe() << " is missing: build it with cmake --build --preset dos";
        fs::copy_file(sxsetupExe(), root_ / "SXSETUP.EXE");
        fs::copy_file(testMonitor(), root_ / "TESTMON.COM");
        std::vector<DosCase> all = cases();
        std::vector<std::string> colour;
        std::vector<std::string> monochrome;
        std::vector<DosBoxDrive> drives;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const DosCase& c = all[i];
            DosSide side = makeSide(c, static_cast<int>(i + 1), drives);
            sides_.push_back(side);
            std::vector<std::string> more = caseLines(c, side);
            std::vector<std::string>& lines = c.machine == hercules ? monochrome : colour;
            lines.insert(lines.end(), more.begin(), more.end());
        }
        fs::create_directory(root_ / oldDosFolder);
        std::string old = std::string("C:\\") + oldDosFolder;
        colour.insert(colour.end(),
                      {"cd " + old, "ver set 3 20", "C:\\SXSETUP.EXE > OUT.TXT",
                       "if errorlevel 255 echo 255 >> RC.TXT", "ver set 5 0", "cd \\"});
        fs::create_directory(root_ / usageFolder);
        colour.insert(colour.end(), {std::string("cd C:\\") + usageFolder, "C:\\TESTMON.COM",
                                     "C:\\SXSETUP.EXE  /?  > OUT.TXT",
                                     "if errorlevel 1 echo 1 >> RC.TXT", "cd \\"});
        ASSERT_TRUE(runDosBox(root_, "svga_s3", drives, colour, log_)) << log_;
        ASSERT_TRUE(runDosBox(root_, hercules, {}, monochrome, log_)) << log_;
    }

    // A failed test leaves the session's folder behind (with DOSBox's log), to be looked into.
    void TearDown() override {
        if (testing::UnitTest::GetInstance()->Failed() || std::getenv("SX_DOS_KEEP") != nullptr) {
            std::cout << "DOSBox session kept in " << root_.string() << "\n";
        } else {
            fs::remove_all(root_);
        }
    }

    static const fs::path& root() { return root_; }

    static const DosSide& side(const DosCase& c) {
        std::vector<DosCase> all = cases();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (std::string(all[i].name) == c.name) {
                return sides_.at(i);
            }
        }
        throw std::logic_error("no such case");
    }

private:
    static DosSide makeSide(const DosCase& c, int number, std::vector<DosBoxDrive>& drives) {
        std::string name = (number < 10 ? "C0" : "C") + std::to_string(number);
        DosSide side{root_ / name, root_ / name / fileName, "C:\\" + name};
        fs::create_directory(side.folder);
        if (c.disk == Disk::cdrom) {
            fs::path disc = root_ / (name + "CD");
            fs::create_directory(disc);
            drives.push_back({'D', disc, true});
            side.programFile = disc / fileName;
        }
        writeBytes(side.programFile, startBytes(c.mismatchedDate));
        writeBytes(side.folder / (c.input == Input::monitor ? "KEYS.KEY" : "KEYS.TXT"),
                   c.input == Input::monitor ? c.keys.monitorBytes() : c.keys.inputBytes());
        return side;
    }

    static inline fs::path root_;
    static inline std::vector<DosSide> sides_;
    static inline std::string log_;
};

testing::Environment* const session = testing::AddGlobalTestEnvironment(new DosSession);

class DosRunTest : public testing::TestWithParam<DosCase> {
protected:
    static const DosSide& side(const DosCase& c) { return DosSession::side(c); }
};

TEST_P(DosRunTest, ShowsWritesAndEndsAsTheInMemoryRun) {
    const DosCase& c = GetParam();
    ASSERT_TRUE(c.input == Input::monitor || !c.keys.monitorOnly());
    const DosSide& dos = side(c);
    MemoryRun memory = runInMemory(c);
    EXPECT_EQ(memory.exitCode, c.exitCode) << screenDump(memory.console);

    std::optional<ScreenFile> end = ScreenFile::read(dos.folder / "END.BIN");
    ASSERT_TRUE(end) << "no screen at the end of the DOS run";
    EXPECT_EQ(end->differencesFrom(memory.console), "")
        << "DOS:" << end->text() << "in memory:" << screenDump(memory.console);
    EXPECT_TRUE(end->cursorVisible);
    ASSERT_TRUE(end->memory);
    EXPECT_EQ(end->memory->tonesAsked, static_cast<int>(memory.tonesAsked));
    EXPECT_EQ(end->videoMode, c.machine == hercules ? 7 : 3);
    EXPECT_EQ(observedExitCode(dos.folder), c.exitCode);
    EXPECT_EQ(readBytes(dos.programFile), memory.file);

    for (std::size_t i = 0; i < memory.snapshots.size(); ++i) {
        const Console& expected = memory.snapshots[i];
        std::optional<ScreenFile> snapshot =
            ScreenFile::read(dos.folder / ("SNAP" + std::to_string(i + 1) + ".BIN"));
        ASSERT_TRUE(snapshot) << "snapshot " << i + 1;
        EXPECT_EQ(snapshot->differencesFrom(expected), "")
            << "snapshot " << i + 1 << ", DOS:" << snapshot->text()
            << "in memory:" << screenDump(expected);
        EXPECT_TRUE(snapshot->cursorVisible) << "snapshot " << i + 1;
    }
}

// The heap and stack reserves in the data segment are fixed: a run must leave an eighth of
// each unused, so that growth shows here before it stops a run.
TEST_P(DosRunTest, StaysWithinItsMemoryReserves) {
    std::optional<ScreenFile> end = ScreenFile::read(side(GetParam()).folder / "END.BIN");
    ASSERT_TRUE(end && end->memory);
    const ScreenFile::MemoryUse& use = *end->memory;
    EXPECT_LE(use.heapPeak, use.heapReserve - use.heapReserve / 8);
    EXPECT_LE(use.stackPeak, use.stackReserve - use.stackReserve / 8);
    RecordProperty("heap", std::to_string(use.heapPeak) + " of " + std::to_string(use.heapReserve));
    RecordProperty("stack",
                   std::to_string(use.stackPeak) + " of " + std::to_string(use.stackReserve));
}

// Tones sound in the background: a run never waits for them, and a beep asked for while more
// than one waits is left out; the first of a run's beeps sounds.
TEST_P(DosRunTest, EndsWithinAFewSecondsWhateverItBeeps) {
    std::optional<ScreenFile> end = ScreenFile::read(side(GetParam()).folder / "END.BIN");
    ASSERT_TRUE(end && end->memory);
    constexpr int fiveSeconds = 91;  // BIOS clock ticks
    EXPECT_LE(end->elapsedTicks, fiveSeconds);
    EXPECT_LE(end->memory->tonesSounded, end->memory->tonesAsked);
    if (end->memory->tonesAsked > 0) {
        EXPECT_GT(end->memory->tonesSounded, 0);
    }
    RecordProperty("ticks", end->elapsedTicks);
    RecordProperty("tones", std::to_string(end->memory->tonesSounded) + " of " +
                                std::to_string(end->memory->tonesAsked));
}

// Before it touches anything, the program refuses a DOS older than 3.3 in one line.
TEST(DosStartTest, RefusesAnOlderDosWithOneLineAndExitCode255) {
    fs::path folder = DosSession::root() / oldDosFolder;
    std::string message = "SXSetup needs DOS 3.3 or later.\r\n";
    EXPECT_EQ(readBytes(folder / "OUT.TXT"), Bytes(message.begin(), message.end()));
    EXPECT_EQ(observedExitCode(folder), 255);
    EXPECT_FALSE(fs::exists(folder / "END.BIN"));
}

// "/?" alone prints the usage on standard output, in DOS's line ends, and ends with 0.
TEST(DosStartTest, SlashQuestionMarkPrintsTheUsageAndEndsWithZero) {
    fs::path folder = DosSession::root() / usageFolder;
    std::string usage =
        "Usage: SXSETUP [-all]\r\n"
        "Asks for a Sentinex program file's settings and writes the changed ones.\r\n"
        "  -all    ask every question, not only the lock time-out and the password\r\n"
        "See SXSETUP.TXT for the keys, the questions and the exit codes.\r\n";
    EXPECT_EQ(readBytes(folder / "OUT.TXT"), Bytes(usage.begin(), usage.end()));
    EXPECT_EQ(observedExitCode(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DosRunTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<DosCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace sx::test
