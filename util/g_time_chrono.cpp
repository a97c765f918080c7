// Stopwatch of the process's user CPU time.
#include "g_time.h"

#include "platform.h"

namespace {

// The CPU duration read as if it were a date from 1 January 1601, as the
// clock's conversion to a calendar time does: day of the month, hours,
// minutes, seconds and milliseconds folded into milliseconds.
uint32_t cpu_reading_ms() {
    int64_t units = velmor::platform::process_user_cpu_100ns();
    if (units < 0) units = 0;
    const int64_t per_day = 864000000000LL;
    int day = 0;
    g_datecomplete(static_cast<int>(g_nb_jours(1, 1, 1601) + units / per_day), &day, nullptr,
                   nullptr);
    int64_t in_day_ms = (units % per_day) / 10000;
    return (static_cast<uint32_t>(day) - 1) * 86400000u + static_cast<uint32_t>(in_day_ms);
}

}  // namespace

void g_chrono::Go() {
    process = true;
    start_ms = cpu_reading_ms();
}

uint32_t g_chrono::elapsed() const { return process ? cpu_reading_ms() - start_ms : 0; }

uint32_t g_chrono::Stop() { return elapsed(); }
void g_chrono::StopAndAdd() { cumul_ms += elapsed(); }
uint32_t g_chrono::Get() { return elapsed(); }
