// The pause and wall-clock reading.
#include "g_time.h"

#include "platform.h"

namespace velmor {

void usleep(int us) {
    if (us < 0) return;
    platform::sleep_ms(static_cast<uint32_t>(us / 1000 + 1));
}

void gettimeofday(time_value* tv, void*) {
    if (!tv) return;
    int64_t count = platform::wall_clock_100ns();
    tv->tv_usec = static_cast<int32_t>((count / 10) % 1000000);
    // A 32-bit seconds count wraps in 2038 rather than overflowing.
    tv->tv_sec =
        static_cast<int32_t>(static_cast<uint32_t>((count - 116444736000000000LL) / 10000000));
}

}  // namespace velmor
