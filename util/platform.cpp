// POSIX implementation of the platform services.
#include "platform.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace velmor::platform {

namespace {
// Seconds from 1 January 1601 to 1 January 1970.
constexpr int64_t kEpochOffsetSeconds = 11644473600;
}  // namespace

void sleep_ms(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int64_t wall_clock_100ns() {
    using namespace std::chrono;
    // system_clock counts from 1 January 1970, so the nanoseconds are cut to 100 ns units and the
    // 1601 offset, also in 100 ns units, is added.
    int64_t since_1970 =
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return since_1970 + kEpochOffsetSeconds * 10000000;
}

int64_t process_user_cpu_100ns() {
    rusage usage{};
    // A failed getrusage reports no CPU time used.
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<int64_t>(usage.ru_utime.tv_sec) * 10000000 +
           static_cast<int64_t>(usage.ru_utime.tv_usec) * 10;
}

std::string current_directory() {
    // Grow the buffer instead of truncating deep directories.
    for (std::size_t size = 1025; size <= (std::size_t{1} << 20); size *= 2) {
        std::vector<char> buf(size);
        if (getcwd(buf.data(), buf.size())) return buf.data();
        // ERANGE means the buffer was too short, so the loop doubles it; any other error, or a
        // path longer than about 1 MiB, gives "".
        if (errno != ERANGE) return "";
    }
    return "";
}

}  // namespace velmor::platform
