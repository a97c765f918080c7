#include "bounded_input.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

namespace velmor {

namespace {

using clock = std::chrono::steady_clock;

// Waits as long as the clock allows for `events` or for a hang-up or an
// error, which the next read or write reports. A signal does not restart
// the whole wait; a poll that fails otherwise ends it (errno says why), for
// retrying the read or write at once would only meet the same wait again.
WaitEnd wait_for(int fd, short events, const WaitClock& wait) {
    const clock::time_point never = clock::time_point::max();
    const int each_ms = wait.bounds().each_ms;
    const clock::time_point each_end =
        each_ms >= 0 ? clock::now() + std::chrono::milliseconds(each_ms) : never;
    // The total, when it comes first, makes the wait late rather than silent.
    const bool cut = wait.deadline() < each_end;
    const clock::time_point end = cut ? wait.deadline() : each_end;
    for (;;) {
        int timeout = -1;
        if (end != never) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, timeout);
        if (n > 0) return WaitEnd::ready;
        if (n == 0) return cut ? WaitEnd::late : WaitEnd::timeout;
        if (errno != EINTR) return WaitEnd::failed;
    }
}

}  // namespace

WaitClock::WaitClock(WaitBounds bounds)
    : bounds_(bounds),
      deadline_(bounds.total_ms >= 0 ? clock::now() + std::chrono::milliseconds(bounds.total_ms)
                                     : clock::time_point::max()) {}

std::string duration_text(int ms) {
    if (ms == 1000) return "a second";
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " seconds";
    return std::to_string(ms) + " ms";
}

OpenedInput open_input(const std::string& path, const WaitClock& clock) {
    OpenedInput in;
    // Without the bound, a FIFO waits here for its writer, as it always did.
    const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (clock.bounded() ? O_NONBLOCK : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        in.error = errno;
        return in;
    }
    struct stat info;
    const bool known = fstat(fd, &info) == 0;
    if (!known || S_ISDIR(info.st_mode)) {
        in.error = known ? EISDIR : errno;
        ::close(fd);
        return in;
    }
    if (S_ISREG(info.st_mode)) {
        if (clock.bounded()) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        in.regular = true;
        in.size = static_cast<std::uint64_t>(info.st_size);
    } else if (clock.bounded()) {
        // A FIFO without a writer shows nothing: no data, and no hang-up.
        const WaitEnd waited = wait_for(fd, POLLIN, clock);
        if (waited != WaitEnd::ready) {
            in.error = errno;
            ::close(fd);
            in.state = waited == WaitEnd::failed ? InputState::unreadable : InputState::silent;
            return in;
        }
    }
    in.state = InputState::ready;
    in.fd = fd;
    return in;
}

ReadEnd read_input(int fd, std::uint64_t limit, const WaitClock& clock, std::string& content) {
    std::vector<char> block(1 << 16);
    while (content.size() <= limit) {
        // Never more than one byte past the limit: an endless device costs
        // no more memory than the largest file taken.
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::uint64_t>(block.size(), limit + 1 - content.size()));
        const ssize_t n = ::read(fd, block.data(), want);
        if (n > 0) {
            content.append(block.data(), static_cast<std::size_t>(n));
        } else if (n == 0) {
            return ReadEnd::end;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            switch (wait_for(fd, POLLIN, clock)) {
                case WaitEnd::ready: break;
                case WaitEnd::timeout: return ReadEnd::silent;
                case WaitEnd::late: return ReadEnd::late;
                case WaitEnd::failed: return ReadEnd::failed;
            }
        } else if (errno != EINTR) {
            return ReadEnd::failed;
        }
    }
    return ReadEnd::limit;
}

WaitEnd wait_writable(int fd, const WaitClock& clock) { return wait_for(fd, POLLOUT, clock); }

}  // namespace velmor
