/*
 * Carries signals from handler context to ordinary code: the constructor opens a pipe and installs
 * one handler for the table's signals, the handler writes a byte per signal, and collectEvents
 * moves those bytes into the queue that takeEvents empties. The handler finds the pipe through a
 * static, which is why only one instance may live at a time.
 */
#include "platform/terminal/TerminalSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/terminal/TerminalCapabilities.h"

namespace sx {
namespace {

struct EventSignal {
    int number;
    char event;
};

constexpr std::array<EventSignal, TerminalSignals::eventSignals> signalTable = {{
    {SIGINT, 'i'},
    {SIGQUIT, 'i'},
    {SIGTERM, 'i'},
    {SIGHUP, 'i'},
    {SIGTSTP, 'z'},
    {SIGWINCH, 'w'},
    {SIGCONT, 'c'},
}};

// A signal handler can reach nothing but static storage: the pipe's write end lives here.
int eventWriteFd = -1;

char eventOf(int number) {
    for (const EventSignal& handled : signalTable) {
        if (handled.number == number) {
            return handled.event;
        }
    }
    return 0;
}

void onEvent(int number) {
    // The handler can run between a failed call and the interrupted code's look at errno, so the
    // write must not leave its own value there.
    int savedErrno = errno;
    char event = eventOf(number);
    [[maybe_unused]] ssize_t written = write(eventWriteFd, &event, 1);
    errno = savedErrno;
}

}  // namespace

TerminalSignals::TerminalSignals() {
    std::array<int, 2> fds{};
    // Non-blocking at both ends: a full pipe cannot hang the handler, and an empty one ends the
    // loop in collectEvents.
    if (pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw TerminalError(std::string("cannot set up signal handling: ") + std::strerror(errno));
    }
    readFd_ = fds[0];
    eventWriteFd = fds[1];
    for (std::size_t i = 0; i < signalTable.size(); ++i) {
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        action.sa_handler = onEvent;
        action.sa_flags = 0;  // a blocked write or wait returns, to look at the event
        sigaction(signalTable[i].number, &action, &previous_[i]);
    }
}

TerminalSignals::~TerminalSignals() {
    // Handlers go back before the pipe closes, so none of them writes to a closed descriptor.
    for (std::size_t i = 0; i < signalTable.size(); ++i) {
        sigaction(signalTable[i].number, &previous_[i], nullptr);
    }
    close(eventWriteFd);
    close(readFd_);
    eventWriteFd = -1;
}

void TerminalSignals::collectEvents() {
    std::array<char, 64> buffer{};
    ssize_t count = 0;
    while ((count = read(readFd_, buffer.data(), buffer.size())) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            auto event = static_cast<SignalEvent>(buffer[static_cast<std::size_t>(i)]);
            // Only the first interrupt sets the time; repeated Ctrl-C presses do not push back the
            // output limit TerminalSession counts from it.
            if (event == SignalEvent::interrupt && !interruptedAt_) {
                interruptedAt_ = Clock::now();
            }
            waiting_.push_back(event);
        }
    }
}

std::vector<SignalEvent> TerminalSignals::takeEvents() {
    collectEvents();
    return std::exchange(waiting_, {});
}

}  // namespace sx
