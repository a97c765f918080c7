#include "bounded_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace velmor {

namespace {

// How often a FIFO without a reader is tried again: the wait costs a few
// wake-ups, not a busy core.
constexpr int reopen_step_ms = 10;

std::string wait_text(int wait_ms) {
    return wait_ms == 1000 ? std::string("a second") : std::to_string(wait_ms) + " ms";
}

}  // namespace

OpenedOutput open_output(const std::string& path, int wait_ms) {
    OpenedOutput out;
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (wait_ms >= 0 ? O_NONBLOCK : 0);
    using clock = std::chrono::steady_clock;
    const clock::time_point deadline = clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        out.fd = ::open(path.c_str(), flags);
        if (out.fd >= 0) return out;
        out.error = errno;
        if (out.error == EINTR) continue;
        // Only a FIFO without a reader gives ENXIO to a non-blocking open
        // that a reader can end; a device or a socket gives it for good.
        struct stat info;
        if (out.error != ENXIO || wait_ms < 0 || stat(path.c_str(), &info) != 0 ||
            !S_ISFIFO(info.st_mode))
            return out;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now());
        if (left.count() <= 0) {
            out.no_reader = true;
            return out;
        }
        ::poll(nullptr, 0, static_cast<int>(std::min<long long>(left.count(), reopen_step_ms)));
    }
}

std::string no_reader_reason(int wait_ms) {
    return "It is a FIFO that no program opened for reading within " + wait_text(wait_ms);
}

std::string output_failure(int error, int wait_ms) {
    if (error == EAGAIN || error == EWOULDBLOCK)
        return "It is not a regular file and took no data for " + wait_text(wait_ms);
    if (error == EPIPE) return "Its reader closed it before the whole text was written";
    return std::strerror(error);
}

bool reader_failure(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EPIPE; }

}  // namespace velmor
