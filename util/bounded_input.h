// Reading a file that may not be a regular one (a FIFO, a pipe, a device)
// without waiting on it without end. A regular file never makes a reader
// wait; anything else may wait for a writer or for data that never comes.
// The editor gives such a file a moment to give data and refuses it when it
// stays silent, so that its window never freezes; the batch road waits as a
// plain read does.
#pragma once

#include <cstdint>
#include <string>

namespace velmor {

// No bound: wait as the blocking calls do.
constexpr int wait_without_end = -1;

// What a program with a window gives such a file each time it waits on it
// (for data, for a reader, for room): the window does not redraw meanwhile.
constexpr int window_wait_ms = 1000;

enum class InputState {
    ready,       // open: data, or the end of the file, can be read now
    silent,      // not a regular file, and nothing came within the wait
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
// its end within `wait_ms`; its descriptor then stays non-blocking, for
// read_input. With wait_without_end it is opened as a plain open does (a
// FIFO waits for its writer). A silent file's descriptor is closed.
OpenedInput open_input(const std::string& path, int wait_ms);

enum class ReadEnd {
    end,     // the whole file is in `content`
    limit,   // `content` holds more than the limit: the rest was not read
    silent,  // nothing more came within the wait, before the end
    failed,  // a read failed; errno says why
};

// Reads the descriptor to its end, appending to `content`, and stops once
// `content` holds more than `limit` bytes. When nothing can be read yet, a
// non-blocking descriptor waits up to `wait_ms` for more; a wait that
// fails is a failed read.
ReadEnd read_input(int fd, std::uint64_t limit, int wait_ms, std::string& content);

// Waits up to `wait_ms` until the descriptor can be written to without
// blocking (or the write would fail at once); false, with errno EAGAIN when
// the time ran out, or the wait's own error when it failed.
bool wait_writable(int fd, int wait_ms);

}  // namespace velmor
