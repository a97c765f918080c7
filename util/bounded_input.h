// Reading a file that may not be a regular one (a FIFO, a pipe, a device)
// without waiting on it without end. A regular file never makes a reader
// wait; anything else may wait for a writer or for data that never comes,
// or give it a byte now and then for as long as it likes. The editor gives
// such a file a moment each time it waits, and a few seconds in all, and
// refuses it past either, so that its window never freezes; the batch road
// waits as a plain read does.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace velmor {

// No bound: wait as the blocking calls do.
constexpr int wait_without_end = -1;

// What a program with a window gives such a file each time it waits on it
// (for data, for a reader, for room): the window does not redraw meanwhile.
constexpr int window_wait_ms = 1000;
// And what it gives the whole read or write of such a file, from its open:
// one that gives or takes a little within each wait would otherwise hold
// the window for as long as it goes on.
constexpr int window_total_ms = 5000;

// The bounds put on the waits for one file that is not a regular file.
struct WaitBounds {
    int each_ms = wait_without_end;   // each wait: for data, a reader or room
    int total_ms = wait_without_end;  // all of them, from the file's open
};

inline constexpr WaitBounds without_end{};
inline constexpr WaitBounds window_bounds{window_wait_ms, window_total_ms};

// The bounds at work on one file, its total counted from when this is made
// (as the file is opened).
class WaitClock {
public:
    explicit WaitClock(WaitBounds bounds = without_end);
    const WaitBounds& bounds() const { return bounds_; }
    // Whether anything is bounded: such a file is then used without blocking.
    bool bounded() const { return bounds_.each_ms >= 0 || bounds_.total_ms >= 0; }
    // When the total runs out; the clock's greatest time when it never does.
    std::chrono::steady_clock::time_point deadline() const { return deadline_; }

private:
    WaitBounds bounds_;
    std::chrono::steady_clock::time_point deadline_;
};

// "a second", "5 seconds", "200 ms": a bound as a box says it.
std::string duration_text(int ms);

// Why a read of such a file was given up on.
enum class Stall {
    none,
    silent,  // nothing came within a wait
    late,    // its end did not come within the total
};

enum class InputState {
    ready,       // open: data, or the end of the file, can be read now
    silent,      // not a regular file, and nothing came within the wait (or the total)
    unreadable,  // cannot be opened, or a directory; `error` says why
};

struct OpenedInput {
    InputState state = InputState::unreadable;
    int fd = -1;             // when ready; the caller closes it
    bool regular = false;    // a regular file, whose size is `size`
    std::uint64_t size = 0;  //
    int error = 0;           // errno when unreadable
};

// Opens `path` for reading. A regular file is opened at once. Anything else
// is opened without waiting for a writer and kept only if it offers data or
// its end within the wait the clock allows; its descriptor then stays
// non-blocking, for read_input. Without bounds it is opened as a plain open
// does (a FIFO waits for its writer). A silent file's descriptor is closed.
OpenedInput open_input(const std::string& path, const WaitClock& clock);

enum class ReadEnd {
    end,     // the whole file is in `content`
    limit,   // `content` holds more than the limit: the rest was not read
    silent,  // nothing more came within a wait, before the end
    late,    // the end did not come within the clock's total
    failed,  // a read, or a wait for one, failed; errno says why
};

// Reads the descriptor to its end, appending to `content`, and stops once
// `content` holds more than `limit` bytes. When nothing can be read yet, a
// non-blocking descriptor waits for more as long as the clock allows.
ReadEnd read_input(int fd, std::uint64_t limit, const WaitClock& clock, std::string& content);

enum class WaitEnd {
    ready,    // the descriptor can be used (or its use fails at once)
    timeout,  // the wait ran out
    late,     // the clock's total ran out
    failed,   // the wait itself failed; errno says why
};

// Waits, as long as the clock allows, until the descriptor can be written
// to without blocking.
WaitEnd wait_writable(int fd, const WaitClock& clock);

}  // namespace velmor
