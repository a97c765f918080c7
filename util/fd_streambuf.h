// An output stream buffer over a file descriptor that keeps the errno of
// its first failed write, so that a full disk is reported as such.
#pragma once

#include <streambuf>
#include <vector>

#include "bounded_input.h"

namespace velmor {

class FdStreambuf : public std::streambuf {
public:
    FdStreambuf();
    ~FdStreambuf() override;
    FdStreambuf(const FdStreambuf&) = delete;
    FdStreambuf& operator=(const FdStreambuf&) = delete;

    // Takes ownership of fd (closed by close() or the destructor, both of
    // which write out what is buffered first). With bounds on the clock, a
    // write to a non-blocking fd that finds no room (a FIFO whose reader
    // stopped reading, or reads slowly) waits for some as long as the clock
    // allows, then fails: EAGAIN when a wait ran out, ETIMEDOUT when the
    // clock's total did; without, it fails at once.
    void attach(int fd, const WaitClock& clock = WaitClock());
    // From now on a write to a pipe or FIFO whose reader has gone fails
    // with EPIPE instead of SIGPIPE ending the process: for a file whose
    // loss the run survives, such as a trace.
    void survive_lost_reader() { survive_lost_reader_ = true; }
    int fd() const { return fd_; }
    // Writes out what is buffered; false after any failed write.
    bool flush_all();
    // Flushes and closes; false when a write or the close failed.
    bool close();
    // errno of the first failure, 0 when none.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool write_out(const char* p, std::size_t n);
    std::vector<char> buffer_;
    int fd_ = -1;
    WaitClock clock_;
    bool pipe_ = false;  // fd_ is a pipe, a FIFO or a socket
    bool survive_lost_reader_ = false;
    int error_ = 0;
};

}  // namespace velmor
