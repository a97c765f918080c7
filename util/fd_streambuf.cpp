#include "fd_streambuf.h"

#include <unistd.h>

#include <cerrno>

namespace velmor {

FdStreambuf::FdStreambuf() : buffer_(1 << 16) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Whoever drops the buffer without close() (an early return, an exception)
// still gets what it wrote: the tail of a trace is often its last characters.
FdStreambuf::~FdStreambuf() { close(); }

void FdStreambuf::attach(int fd) { fd_ = fd; }

bool FdStreambuf::write_out(const char* p, std::size_t n) {
    if (error_) return false;
    if (fd_ < 0) {
        error_ = EBADF;
        return false;
    }
    while (n > 0) {
        const ssize_t w = ::write(fd_, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool FdStreambuf::flush_all() {
    const bool ok = write_out(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return ok;
}

FdStreambuf::int_type FdStreambuf::overflow(int_type c) {
    if (!flush_all()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int FdStreambuf::sync() { return flush_all() ? 0 : -1; }

bool FdStreambuf::close() {
    bool ok = flush_all();
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && ok) {
            error_ = errno;
            ok = false;
        }
        fd_ = -1;
    }
    return ok;
}

}  // namespace velmor
