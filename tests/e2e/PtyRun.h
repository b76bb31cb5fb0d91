#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VirtualTerminal.h"

namespace sx::test {

using namespace std::chrono_literals;

struct RunOptions {
    std::filesystem::path dir;  // the program's current directory
    std::string program = SXSETUP_PATH;
    std::vector<std::string> args;
    std::vector<int> closedFds;           // closed before the program starts
    bool noFileSize = false;              // as "ulimit -f 0" leaves it
    std::string term = "xterm-256color";  // empty: TERM not set
    std::string lang = "C.UTF-8";
    std::vector<std::string> env;  // more environment entries, NAME=value
    int rows = 25;
    int columns = 80;
};

// How the program ended, and the terminal modes before it started and after it ended.
struct RunEnding {
    int status = 0;  // as waitpid reports it
    termios before{};
    termios after{};
    std::optional<int> exitCode() const;
    std::optional<int> signal() const;
};

bool sameModes(const termios& a, const termios& b);

// The built program in a pseudo-terminal, started as a shell with job control starts it: in
// its own process group, which is the terminal's foreground group. Its output goes to a
// terminal emulator screen; every wait has a time limit.
class PtyRun {
public:
    static constexpr std::chrono::milliseconds limit = 10s;

    explicit PtyRun(const RunOptions& options);
    ~PtyRun();
    PtyRun(const PtyRun&) = delete;
    PtyRun& operator=(const PtyRun&) = delete;

    VirtualTerminal& screen() { return screen_; }
    void type(std::string_view bytes);
    // Until the program has read everything typed so far.
    bool waitUntilTypedIsRead(std::chrono::milliseconds wait = limit);
    // Reads the program's output until `condition` holds; false when the time ran out.
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds wait = limit);
    // Until the program has ended and all its output is read.
    std::optional<RunEnding> waitForEnd(std::chrono::milliseconds wait = limit);
    // Until the program has stopped (Ctrl-Z); the modes before it started and as it left them.
    std::optional<RunEnding> waitForStop(std::chrono::milliseconds wait = limit);
    // Continues a stopped program in the foreground, as the shell's "fg" does.
    void resume();
    void resize(int rows, int columns);
    // Closes the terminal's master side, as closing a terminal window does.
    void hangUp();
    // From now on nothing the program writes is read, as a stalled connection leaves it, and
    // the terminal's output queue is filled, so that the program's next write cannot go on.
    void stopReading();
    void signal(int number);
    // Every byte the program has written so far.
    std::size_t bytesSeen() const { return output_.size(); }
    const std::string& output() const { return output_; }
    // The program's process id, once it runs.
    pid_t pid();
    // The terminal's modes as they are now.
    termios modes() const;

private:
    void pump(std::chrono::milliseconds wait);
    void readReports();

    VirtualTerminal screen_;
    int master_ = -1;
    std::string slaveName_;
    int reports_ = -1;
    int commands_ = -1;
    pid_t shell_ = -1;
    pid_t program_ = -1;
    std::string output_;
    bool outputEnded_ = false;
    bool reading_ = true;
    std::optional<RunEnding> stopped_;
    std::optional<RunEnding> ending_;
};

}  // namespace sx::test
