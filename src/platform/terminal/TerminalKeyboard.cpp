#include "platform/terminal/TerminalKeyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace sx {

bool TerminalKeyboard::takeInterruption() {
    return handleSignals() || inputGone_;
}

std::optional<Key> TerminalKeyboard::takeKey() {
    return takeKey(idle_);
}

// Returns true when the run is to be abandoned.
bool TerminalKeyboard::handleSignals() {
    bool interrupted = false;
    for (SignalEvent event : signals_.takeEvents()) {
        switch (event) {
            case SignalEvent::interrupt:
                interrupted = true;
                break;
            case SignalEvent::suspend:
                session_.suspend(renderer_.finalFrame(console_));
                break;
            case SignalEvent::resume:
                session_.enter();
                [[fallthrough]];
            case SignalEvent::resize: {
                TerminalSize size = session_.measure();
                renderer_.resize(size.rows, size.columns);
                break;
            }
        }
    }
    return interrupted;
}

// The next whole key of the input, if there is one; dropped input and keys typed while the
// terminal is too small are used up on the way.
std::optional<Key> TerminalKeyboard::takeKey(bool idle) {
    while (!input_.empty()) {
        DecodedKey decoded = decoder_.decode(input_, idle);
        if (decoded.length == 0) {
            return std::nullopt;
        }
        consume(decoded.length);
        if (decoded.key && renderer_.fits()) {
            return decoded.key;
        }
    }
    return std::nullopt;
}

// Waits for input bytes or a signal; with half a key sequence buffered, for the escape delay
// at most, after which the buffered bytes count as they stand.
void TerminalKeyboard::waitForInput() {
    if (signals_.eventsWaiting()) {
        return;  // taken in while output waited: they are handled first
    }
    std::array<pollfd, 2> fds = {
        {{session_.inputFd(), POLLIN, 0}, {signals_.eventFd(), POLLIN, 0}}};
    int timeout = input_.empty() ? -1 : static_cast<int>(escapeDelay.count());
    int ready = poll(fds.data(), fds.size(), timeout);
    idle_ = ready == 0;
    if (ready <= 0 || (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return;
    }
    std::array<char, 256> buffer{};
    ssize_t count = read(session_.inputFd(), buffer.data(), buffer.size());
    if (count > 0) {
        input_.append(buffer.data(), static_cast<std::size_t>(count));
        if (!renderer_.fits()) {
            takeKey(false);  // typed while the grid cannot be seen: dropped at once
        }
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        inputGone_ = true;
    }
    explicit_bzero(buffer.data(), buffer.size());
}

// Typed bytes may be a password: what is used up is overwritten, not left behind.
void TerminalKeyboard::consume(std::size_t length) {
    std::copy(input_.begin() + static_cast<std::ptrdiff_t>(length), input_.end(), input_.begin());
    std::fill(input_.end() - static_cast<std::ptrdiff_t>(length), input_.end(), '\0');
    input_.resize(input_.size() - length);
}

}  // namespace sx
