#include "process_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

#include "fd_streambuf.h"
#include "pending_files.h"
#include "signal_cleanup.h"

namespace velmor {

namespace {

void say(const char* text) {
    // Nothing here may allocate: the heap may be what failed.
    const std::size_t n = std::strlen(text);
    for (std::size_t done = 0; done < n;) {
        const ssize_t w = ::write(2, text + done, n - done);
        if (w <= 0) return;
        done += static_cast<std::size_t>(w);
    }
}

void reopen_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor is fd itself: the lower ones are open.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            ::close(opened);
        }
    }
}

// Standard output goes through a buffer that keeps the cause of its first
// failed write. Never destroyed: the stream may be flushed until the end.
FdStreambuf* standard_output = nullptr;

void on_uncaught_exception() {
    remove_pending_files();
    // What the run already printed is written out before the process ends.
    if (standard_output) standard_output->flush_all();
    const char* what = "velmor: internal error, ended\n";
    try {
        if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        what = "velmor: out of memory\n";
    } catch (...) {
    }
    say(what);
    _exit(1);
}

extern "C" void at_exit() {
    remove_pending_files();
    std::cout.flush();
    const int error = standard_output ? standard_output->error() : 0;
    if (error == 0 && std::cout) return;
    say("velmor: cannot write the standard output: ");
    say(error ? std::strerror(error) : "write error");
    say("\n");
    _exit(1);
}

}  // namespace

void guard_process() {
    reopen_standard_descriptors();
    install_signal_cleanup();
    standard_output = new FdStreambuf;
    standard_output->attach(1);
    // A reader that has gone is a failed write like any other: a message
    // and status 1, not an end by SIGPIPE that says nothing.
    standard_output->survive_lost_reader();
    std::cout.rdbuf(standard_output);
    std::set_terminate(on_uncaught_exception);
    std::atexit(at_exit);
}

}  // namespace velmor
