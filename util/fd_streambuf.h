// An output stream buffer over a file descriptor that keeps the errno of
// its first failed write, so that a full disk is reported as such.
#pragma once

#include <streambuf>
#include <vector>

namespace velmor {

class FdStreambuf : public std::streambuf {
public:
    FdStreambuf();
    ~FdStreambuf() override;
    FdStreambuf(const FdStreambuf&) = delete;
    FdStreambuf& operator=(const FdStreambuf&) = delete;

    // Takes ownership of fd (closed by close() or the destructor, both of
    // which write out what is buffered first).
    void attach(int fd);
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
    int error_ = 0;
};

}  // namespace velmor
