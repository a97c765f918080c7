// Writes a file so that a failure never leaves a truncated file over a good
// one, and so that a save never changes what the path is:
// - a plain file is written to a temporary file in its directory, which is
//   renamed over it only by commit(), with the old file's owner and mode;
// - a link is followed (a dangling one creates its target, a loop is an
//   error) and stays a link;
// - a plain file with other hard links, or whose owner a new file cannot
//   take, is rewritten in place from the finished temporary file, so that a
//   failure leaves its old content (in_place_rewrite.h);
// - a writable file in a folder that refuses a temporary file is rewritten
//   in place the same way, from the text held in memory;
// - a device or a FIFO receives the bytes directly, within the bounds of
//   bounded_output.h when bounds are given; a reader that leaves fails the
//   write (EPIPE) rather than ending the process with SIGPIPE.
#pragma once

#include <sys/stat.h>

#include <ostream>
#include <string>

#include "bounded_input.h"
#include "fd_streambuf.h"

namespace velmor {

class AtomicFile {
public:
    // `bounds` bound the waits of a target that is not a regular file: each
    // wait for a FIFO's reader to come, then for room for each block, and
    // all of them, from now to the commit.
    explicit AtomicFile(const std::string& target, const WaitBounds& bounds = without_end);
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the file could not be opened; error() says why.
    bool is_open() const { return open_; }
    std::ostream& stream() { return out_; }

    // Flushes, closes and puts the text in place. Returns false, with error()
    // set and the target untouched, when any write or the rename failed.
    bool commit();
    const std::string& error() const { return error_; }
    // Whether the write failed for want of a reader: a FIFO that none
    // opened, or whose reader took nothing in time or left.
    bool reader_failed() const { return reader_failed_; }

private:
    enum class Mode { replace, rewrite, direct };
    void open_temporary(const struct stat* existing);
    void open_direct();
    bool open_in_memory();
    bool rewrite_target();
    void fail(const std::string& why);

    std::string target_;
    WaitClock clock_;
    std::string temp_;
    int staging_ = -1;  // the text in memory when the folder refuses temp_
    Mode mode_ = Mode::replace;
    FdStreambuf buf_;
    std::ostream out_{&buf_};
    bool open_ = false;
    bool committed_ = false;
    bool reader_failed_ = false;
    std::string error_;
};

}  // namespace velmor
