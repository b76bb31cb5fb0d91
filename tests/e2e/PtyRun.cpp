/*
 * Runs a program on a pseudo-terminal under a small shell process and lets the test watch and
 * steer it. The constructor forks the shell, which forks the program; the shell sends reports of
 * start, stop and end through one pipe and takes the order to continue from another. The test side
 * has no thread of its own: output and reports come in only through pump(), which waitUntil()
 * calls between looks at its condition. So screen(), output() and the endings are as fresh as the
 * last wait.
 */
#include "PtyRun.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace sx::test {
namespace {

constexpr std::chrono::milliseconds pollStep = 20ms;

// What the shell in the pseudo-terminal tells the test, one record per event.
struct Report {
    char kind = 0;  // 'p' started (pid), 's' stopped (after), 'x' ended (status, before, after)
    pid_t pid = 0;
    int status = 0;
    termios before{};
    termios after{};
};

void send(int fd, const Report& report) {
    [[maybe_unused]] ssize_t written = write(fd, &report, sizeof report);
}

// The pointers refer into the strings, which must outlive the result and stay unchanged. The
// closing null is what execve needs to find the end.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}

struct Launch {
    std::string dir;
    std::vector<std::string> argv;
    std::vector<std::string> env;
    std::vector<int> closedFds;
    bool noFileSize;
};

// The child side: a minimal job-control shell on the pseudo-terminal that runs the program
// in the foreground, tells the test when it stops or ends, and continues it when told to.
[[noreturn]] void runShell(Launch& launch, int reportFd, int commandFd) {
    // Once the program's group is in the foreground, the shell is a background process, and its
    // later tcsetpgrp calls would stop it with SIGTTOU.
    std::signal(SIGTTOU, SIG_IGN);
    std::vector<char*> argv = pointers(launch.argv);
    std::vector<char*> env = pointers(launch.env);
    Report report;
    tcgetattr(STDIN_FILENO, &report.before);
    pid_t child = fork();
    if (child == 0) {
        // Both the child and the shell set the group and the foreground, as either may run first
        // after the fork. The program must not start before it owns the terminal.
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        // An ignored signal stays ignored across execve, so the default has to be put back for the
        // program.
        std::signal(SIGTTOU, SIG_DFL);
        rlimit none{0, 0};  // signals that dump core leave no file behind
        setrlimit(RLIMIT_CORE, &none);
        if (launch.noFileSize) {
            setrlimit(RLIMIT_FSIZE, &none);
        }
        // Comes after tcsetpgrp, which still needs standard input.
        for (int fd : launch.closedFds) {
            close(fd);
        }
        if (chdir(launch.dir.c_str()) == 0) {
            execve(argv[0], argv.data(), env.data());
        }
        // 127 is the shell convention for a command that couldn't be run.
        _exit(127);
    }
    setpgid(child, child);
    tcsetpgrp(STDIN_FILENO, child);
    // Set after the fork, so the program doesn't inherit it, and before the 'p' report, which
    // hangUp() relies on.
    std::signal(SIGHUP, SIG_IGN);  // outlive a hang-up, to report how the program ended
    report.kind = 'p';
    report.pid = child;
    send(reportFd, report);
    for (;;) {
        int status = 0;
        // WUNTRACED makes waitpid return for a stop as well as for an end.
        if (waitpid(child, &status, WUNTRACED) < 0) {
            _exit(1);
        }
        // Taken before anything else touches the terminal, so these are the modes the program
        // itself left.
        tcgetattr(STDIN_FILENO, &report.after);
        if (WIFSTOPPED(status)) {
            tcsetpgrp(STDIN_FILENO, getpgrp());
            report.kind = 's';
            send(reportFd, report);
            char go = 0;
            // Blocks until resume() writes a byte. A closed pipe gives 0, and the shell then ends.
            if (read(commandFd, &go, 1) != 1) {
                _exit(1);
            }
            // The foreground is handed back before SIGCONT; otherwise the program could wake as a
            // background job and be stopped again at its first terminal access. The negative
            // number addresses the whole group.
            tcsetpgrp(STDIN_FILENO, child);
            kill(-child, SIGCONT);
            continue;
        }
        report.kind = 'x';
        report.status = status;
        send(reportFd, report);
        _exit(0);
    }
}

}  // namespace

std::optional<int> RunEnding::exitCode() const {
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::optional<int> RunEnding::signal() const {
    return WIFSIGNALED(status) ? std::optional(WTERMSIG(status)) : std::nullopt;
}

// Compares the flags and control characters one by one; a memcmp of the whole struct would take in
// padding and fields that don't matter here.
bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

PtyRun::PtyRun(const RunOptions& options) : screen_(options.rows, options.columns) {
    Launch launch{
        options.dir.string(), {options.program}, {}, options.closedFds, options.noFileSize};
    if (!options.term.empty()) {
        launch.env.push_back("TERM=" + options.term);
    }
    launch.argv.insert(launch.argv.end(), options.args.begin(), options.args.end());
    if (!options.lang.empty()) {
        launch.env.push_back("LANG=" + options.lang);
    }
    launch.env.insert(launch.env.end(), options.env.begin(), options.env.end());
    std::array<int, 2> reportPipe{};
    std::array<int, 2> commandPipe{};
    // Close-on-exec keeps the pipe ends out of the program, which would otherwise start with extra
    // descriptors open.
    if (pipe2(reportPipe.data(), O_CLOEXEC) != 0 || pipe2(commandPipe.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    winsize size{static_cast<unsigned short>(options.rows),
                 static_cast<unsigned short>(options.columns), 0, 0};
    int slave = -1;
    std::array<char, 128> slaveName{};
    if (openpty(&master_, &slave, slaveName.data(), nullptr, &size) != 0) {
        throw std::runtime_error("openpty failed");
    }
    slaveName_ = slaveName.data();
    shell_ = fork();
    if (shell_ == 0) {
        close(master_);
        // Starts a new session with the slave as controlling terminal and as descriptors 0, 1 and
        // 2; job control needs this.
        login_tty(slave);
        runShell(launch, reportPipe[1], commandPipe[0]);
    }
    // The test must not keep the slave open, or the master would never report EIO as the end of
    // output.
    close(slave);
    close(reportPipe[1]);
    close(commandPipe[0]);
    reports_ = reportPipe[0];
    commands_ = commandPipe[1];
    // Non-blocking reads let pump() and readReports() drain what is there and return.
    fcntl(master_, F_SETFL, O_NONBLOCK);
    fcntl(reports_, F_SETFL, O_NONBLOCK);
}

PtyRun::~PtyRun() {
    // The program has its own process group, so killing the shell wouldn't reach it. After an
    // ending its number may already belong to another process.
    if (!ending_ && program_ > 0) {
        kill(-program_, SIGKILL);
    }
    kill(shell_, SIGKILL);
    waitpid(shell_, nullptr, 0);
    close(master_);
    close(reports_);
    close(commands_);
}

void PtyRun::type(std::string_view bytes) {
    [[maybe_unused]] ssize_t written = write(master_, bytes.data(), bytes.size());
}

bool PtyRun::waitUntilTypedIsRead(std::chrono::milliseconds wait) {
    return waitUntil(
        [this] {
            // Stays -1 if the query fails, so a failure isn't taken for an empty queue.
            int unread = -1;
            int slave = open(slaveName_.c_str(), O_RDWR | O_NOCTTY);
            ioctl(slave, FIONREAD, &unread);
            close(slave);
            return unread == 0;
        },
        wait);
}

bool PtyRun::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds wait) {
    auto deadline = std::chrono::steady_clock::now() + wait;
    while (!condition()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // One last look after the time ran out, or once neither output nor an ending can still
        // come, so that what the last pump() brought in counts.
        if (left <= 0ms || (outputEnded_ && ending_)) {
            return condition();
        }
        pump(std::min(left, pollStep));  // some conditions show in no output: look again soon
    }
    return true;
}

std::optional<RunEnding> PtyRun::waitForEnd(std::chrono::milliseconds wait) {
    // The ending can be reported before the last output is read, so both are awaited. After
    // stopReading() the end of output can't be seen and isn't asked for.
    auto outputDone = [this] { return outputEnded_ || !reading_; };
    waitUntil([&] { return ending_ && outputDone(); }, wait);
    return outputDone() ? ending_ : std::nullopt;
}

std::optional<RunEnding> PtyRun::waitForStop(std::chrono::milliseconds wait) {
    // Forgets an earlier stop, which would otherwise satisfy the wait at once.
    stopped_.reset();
    waitUntil([this] { return stopped_.has_value(); }, wait);
    return stopped_;
}

void PtyRun::resume() {
    char go = 'c';
    [[maybe_unused]] ssize_t written = write(commands_, &go, 1);
}

void PtyRun::resize(int rows, int columns) {
    // The emulator changes first, so that the repaint triggered by the ioctl, through SIGWINCH,
    // meets a grid of the new size.
    screen_.resize(rows, columns);
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
}

void PtyRun::hangUp() {
    // The start report also means that the shell ignores SIGHUP by now. An earlier hang-up could
    // kill it before it reports the ending.
    waitUntil([this] { return program_ > 0; });
    close(master_);
    master_ = -1;
    outputEnded_ = true;
}

void PtyRun::stopReading() {
    reading_ = false;
    int slave = open(slaveName_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    std::array<char, 4096> filler{};
    filler.fill('.');
    // Smaller writes still fit where a large one no longer does, and the master's line
    // discipline takes a part of the queue in on its own: fill until no room comes back.
    pollfd room{slave, POLLOUT, 0};
    do {
        // Sizes go 4096, 1024, 256, 64, 16, 4, 1. The loop ends once poll finds no room for 100
        // ms.
        for (std::size_t size = filler.size(); size > 0; size /= 4) {
            while (write(slave, filler.data(), size) > 0) {
            }
        }
    } while (poll(&room, 1, static_cast<int>(pollStep.count()) * 5) > 0);
    close(slave);
}

void PtyRun::signal(int number) {
    kill(pid(), number);
}

termios PtyRun::modes() const {
    termios now{};
    tcgetattr(master_, &now);
    return now;
}

pid_t PtyRun::pid() {
    waitUntil([this] { return program_ > 0; });
    return program_;
}

// Waits for output or a report, then takes in all that is there.
void PtyRun::pump(std::chrono::milliseconds wait) {
    std::array<pollfd, 2> fds = {{{reports_, POLLIN, 0}, {master_, POLLIN, 0}}};
    // Leaves the master out once it has ended or isn't to be read: its standing hang-up or waiting
    // data would make poll return at once, and the wait would spin.
    poll(fds.data(), outputEnded_ || !reading_ ? 1 : 2, static_cast<int>(wait.count()));
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while (reading_ && (count = read(master_, buffer.data(), buffer.size())) > 0) {
        output_.append(buffer.data(), static_cast<std::size_t>(count));
        screen_.feed({buffer.data(), static_cast<std::size_t>(count)});
    }
    // When nothing is read count stays 0, so an old errno isn't mistaken for the end.
    if (count < 0 && errno == EIO) {
        outputEnded_ = true;  // every holder of the terminal's other side has closed it
    }
    readReports();
}

void PtyRun::readReports() {
    Report report;
    // A record is far smaller than a pipe's atomic write limit, so it arrives whole or not at all.
    while (read(reports_, &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
        if (report.kind == 'p') {
            program_ = report.pid;
        } else if (report.kind == 's') {
            stopped_ = RunEnding{report.status, report.before, report.after};
        } else if (report.kind == 'x') {
            ending_ = RunEnding{report.status, report.before, report.after};
        }
    }
}

}  // namespace sx::test
