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

// Waits up to wait_ms (none: without end) for `events` or for a hang-up or
// an error, which the next read or write reports; false when the time ran
// out. A signal does not restart the whole wait.
bool wait_for(int fd, short events, int wait_ms) {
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
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return true;  // the read or write says what is wrong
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
    } else if (wait_ms >= 0 && !wait_for(fd, POLLIN, wait_ms)) {
        // A FIFO without a writer shows nothing: no data, and no hang-up.
        ::close(fd);
        in.state = InputState::silent;
        return in;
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
            if (!wait_for(fd, POLLIN, wait_ms)) return ReadEnd::silent;
        } else if (errno != EINTR) {
            return ReadEnd::failed;
        }
    }
    return ReadEnd::limit;
}

bool wait_writable(int fd, int wait_ms) { return wait_for(fd, POLLOUT, wait_ms); }

}  // namespace velmor
