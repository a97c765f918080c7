// Writing to a file that may not be a regular one (a FIFO, a device)
// without waiting on it without end: the write side of bounded_input.h.
// A FIFO without a reader makes a plain open wait for one, and one whose
// reader stops reading makes a plain write wait for room, both for ever,
// and one whose reader takes a little now and then makes the write last
// as long as it likes; the editor gives each of those waits a moment, and
// the whole write a few seconds, and then fails the write, so that its
// window never freezes. The batch road waits as a shell's redirection does.
#pragma once

#include <string>

#include "bounded_input.h"

namespace velmor {

struct OpenedOutput {
    int fd = -1;             // the caller closes it
    int error = 0;           // errno when fd is -1
    bool no_reader = false;  // a FIFO that no program opened for reading in time
};

// Opens `path`, a file that is not a regular file, for writing. With
// bounds, without waiting: a FIFO that no program reads yet is tried again
// until one does or the wait the clock allows has passed, and the
// descriptor stays non-blocking, for an FdStreambuf given the same clock.
// Without, as a plain open does (a FIFO waits for its reader).
OpenedOutput open_output(const std::string& path, const WaitClock& clock);

// A write to such a file failed for want of a reader (`opened.no_reader`),
// or with `error` from FdStreambuf: the reason as the user reads it. A
// reader that took nothing within a wait, one that did not take the whole
// text within the total and one that left before the end are named as
// such; any other error is the system's text.
std::string no_reader_reason(const WaitBounds& bounds);
std::string output_failure(int error, const WaitBounds& bounds);

// Whether a write's `error` (FdStreambuf) comes of its reader: one that
// took nothing in time, or not all in time, or one that left.
bool reader_failure(int error);

}  // namespace velmor
