#include "platform/terminal/SignalRestore.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "platform/terminal/EndingSignals.h"

namespace sx {
namespace {

// A signal handler can reach nothing but static storage, so what it restores lives here.
struct Restore {
    volatile std::sig_atomic_t armed = 0;
    int fd = -1;
    termios modes{};
    std::array<char, 512> bytes{};
    std::size_t length = 0;
};
Restore restore;

// How long the bytes may wait for a terminal that takes no output (a stalled connection).
constexpr unsigned writeLimitSeconds = 2;

void onWriteLimit(int) {}

// Writes the bytes unless the terminal has not taken them all within writeLimitSeconds: a
// timer signal that does not restart the write cuts it short.
void writeWithinLimit() {
    struct sigaction timer {};
    sigemptyset(&timer.sa_mask);
    timer.sa_handler = onWriteLimit;
    struct sigaction previous {};
    sigaction(SIGALRM, &timer, &previous);
    alarm(writeLimitSeconds);
    [[maybe_unused]] ssize_t written = write(restore.fd, restore.bytes.data(), restore.length);
    alarm(0);
    sigaction(SIGALRM, &previous, nullptr);
}

// Only async-signal-safe calls: ioctl, tcflush, tcsetattr, sigaction, alarm, write, raise.
// The modes come first, so that a terminal that takes no output still gets them back.
void onEndingSignal(int number) {
    if (restore.armed != 0) {
        restore.armed = 0;
        ioctl(restore.fd, KIOCSOUND, 0);  // a console tone must not sound on
        // Typed bytes not yet read are dropped first, so that none is echoed under the modes
        // restored and no half-typed password or answer reaches the shell.
        tcflush(restore.fd, TCIFLUSH);
        tcsetattr(restore.fd, TCSANOW, &restore.modes);
        writeWithinLimit();
    }
    raise(number);  // the handler was reset on entry: this is the default action
}

}  // namespace

SignalRestore::SignalRestore() {
    std::vector<int> numbers = sentEndingSignals();
    for (int number : faultSignals()) {
        numbers.push_back(number);
    }
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onEndingSignal;
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
    for (int number : numbers) {
        struct sigaction previous {};
        sigaction(number, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) {
            sigaction(number, &action, nullptr);
            previous_.emplace_back(number, previous);
        }
    }
    struct sigaction ignore {};
    sigemptyset(&ignore.sa_mask);
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    sigaction(SIGXFSZ, &ignore, &previous);
    previous_.emplace_back(SIGXFSZ, previous);
}

SignalRestore::~SignalRestore() {
    disarm();
    for (const auto& [number, previous] : previous_) {
        sigaction(number, &previous, nullptr);
    }
}

void SignalRestore::arm(int fd, const termios& modes, std::string_view bytes) {
    restore.armed = 0;
    restore.fd = fd;
    restore.modes = modes;
    restore.length = std::min(bytes.size(), restore.bytes.size());
    std::copy_n(bytes.begin(), restore.length, restore.bytes.begin());
    restore.armed = 1;
}

void SignalRestore::disarm() {
    restore.armed = 0;
}

}  // namespace sx
