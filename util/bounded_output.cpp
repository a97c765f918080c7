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

using clock = std::chrono::steady_clock;

// The bound that ends a wait: the smaller of the two.
int first_bound_ms(const WaitBounds& bounds) {
    if (bounds.each_ms < 0) return bounds.total_ms;
    if (bounds.total_ms < 0) return bounds.each_ms;
    return std::min(bounds.each_ms, bounds.total_ms);
}

}  // namespace

OpenedOutput open_output(const std::string& path, const WaitClock& wait) {
    OpenedOutput out;
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (wait.bounded() ? O_NONBLOCK : 0);
    const int each_ms = wait.bounds().each_ms;
    const clock::time_point deadline =
        each_ms >= 0 ? std::min(wait.deadline(), clock::now() + std::chrono::milliseconds(each_ms))
                     : wait.deadline();
    for (;;) {
        out.fd = ::open(path.c_str(), flags);
        if (out.fd >= 0) return out;
        out.error = errno;
        if (out.error == EINTR) continue;
        // Only a FIFO without a reader gives ENXIO to a non-blocking open
        // that a reader can end; a device or a socket gives it for good.
        struct stat info;
        if (out.error != ENXIO || !wait.bounded() || stat(path.c_str(), &info) != 0 ||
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

std::string no_reader_reason(const WaitBounds& bounds) {
    return "It is a FIFO that no program opened for reading within " +
           duration_text(first_bound_ms(bounds));
}

std::string output_failure(int error, const WaitBounds& bounds) {
    if (error == EAGAIN || error == EWOULDBLOCK)
        return "It is not a regular file and took no data for " + duration_text(bounds.each_ms);
    if (error == ETIMEDOUT && bounds.total_ms >= 0)
        return "It is not a regular file and did not take the whole text within " +
               duration_text(bounds.total_ms);
    if (error == EPIPE) return "Its reader closed it before the whole text was written";
    return std::strerror(error);
}

bool reader_failure(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EPIPE || error == ETIMEDOUT;
}

}  // namespace velmor
