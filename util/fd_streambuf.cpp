#include "fd_streambuf.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace velmor {

FdStreambuf::FdStreambuf() : buffer_(1 << 16) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Whoever drops the buffer without close() (an early return, an exception)
// still gets what it wrote: the tail of a trace is often its last characters.
FdStreambuf::~FdStreambuf() { close(); }

namespace {

// write(), with the SIGPIPE of a reader that has gone held back and taken
// away: the write fails with EPIPE and the process goes on. A reader that
// goes in the middle of a write raises the signal too, though the write
// returns the part it took. A SIGPIPE that was pending before is left for
// its handler.
ssize_t write_held_sigpipe(int fd, const char* p, std::size_t n) {
    sigset_t pipe_only, previous, pending;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_only, &previous);
    const bool was_pending = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE);
    const ssize_t w = ::write(fd, p, n);
    const int failure = errno;
    const bool raised = !was_pending && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE);
    if (raised) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipe_only, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = failure;
    return w;
}

}  // namespace

void FdStreambuf::attach(int fd, const WaitClock& clock) {
    fd_ = fd;
    clock_ = clock;
    struct stat info;
    pipe_ = fd >= 0 && fstat(fd, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

bool FdStreambuf::write_out(const char* p, std::size_t n) {
    if (error_) return false;
    if (fd_ < 0) {
        error_ = EBADF;
        return false;
    }
    while (n > 0) {
        const ssize_t w =
            survive_lost_reader_ && pipe_ ? write_held_sigpipe(fd_, p, n) : ::write(fd_, p, n);
        if (w < 0) {
            int failure = errno;
            if (failure == EINTR) continue;
            if ((failure == EAGAIN || failure == EWOULDBLOCK) && clock_.bounded()) {
                const WaitEnd waited = wait_writable(fd_, clock_);
                if (waited == WaitEnd::ready) continue;
                if (waited == WaitEnd::late) failure = ETIMEDOUT;
                if (waited == WaitEnd::failed) failure = errno;
            }
            error_ = failure;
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
