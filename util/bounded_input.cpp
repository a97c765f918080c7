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

enum class Waited { ready, timeout, failed };

// Waits up to wait_ms (none: without end) for `events` or for a hang-up or
// an error, which the next read or write reports. A signal does not restart
// the whole wait; a poll that fails otherwise ends it (errno says why), for
// retrying the read or write at once would only meet the same wait again.
Waited wait_for(int fd, short events, int wait_ms) {
    using clock = std::chrono::steady_clock;
    const clock::time_point deadline = clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        int timeout = -1;
        if (wait_ms >= 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, timeout);
        if (n > 0) return Waited::ready;
        if (n == 0) return Waited::timeout;
        if (errno != EINTR) return Waited::failed;
    }
}

}  // namespace

OpenedInput open_input(const std::string& path, int wait_ms) {
    OpenedInput in;
    // Without the bound, a FIFO waits here for its writer, as it always did.
    const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (wait_ms >= 0 ? O_NONBLOCK : 0);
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
        if (wait_ms >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        in.regular = true;
        in.size = static_cast<std::uint64_t>(info.st_size);
    } else if (wait_ms >= 0) {
        // A FIFO without a writer shows nothing: no data, and no hang-up.
        const Waited waited = wait_for(fd, POLLIN, wait_ms);
        if (waited != Waited::ready) {
            in.error = errno;
            ::close(fd);
            in.state = waited == Waited::timeout ? InputState::silent : InputState::unreadable;
            return in;
        }
    }
    in.state = InputState::ready;
    in.fd = fd;
    return in;
}

ReadEnd read_input(int fd, std::uint64_t limit, int wait_ms, std::string& content) {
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
            const Waited waited = wait_for(fd, POLLIN, wait_ms);
            if (waited == Waited::timeout) return ReadEnd::silent;
            if (waited == Waited::failed) return ReadEnd::failed;
        } else if (errno != EINTR) {
            return ReadEnd::failed;
        }
    }
    return ReadEnd::limit;
}

bool wait_writable(int fd, int wait_ms) {
    switch (wait_for(fd, POLLOUT, wait_ms)) {
        case Waited::ready: return true;
        case Waited::timeout: errno = EAGAIN; return false;
        case Waited::failed: return false;
    }
    return false;
}

}  // namespace velmor
