// The few operating-system services the utility library needs, behind one
// small interface so the rest of the code stays portable.
#pragma once

#include <cstdint>
#include <string>

namespace velmor::platform {

// Blocks the calling thread for `ms` milliseconds.
void sleep_ms(uint32_t ms);

// Wall-clock time as a count of 100-nanosecond units since
// 1 January 1601 00:00 UTC.
int64_t wall_clock_100ns();

// User-mode CPU time used so far by this process, in 100-nanosecond units
// (kernel time excluded); 0 when the system cannot tell.
int64_t process_user_cpu_100ns();

// The current working directory; "" when it cannot be read.
std::string current_directory();

}  // namespace velmor::platform
