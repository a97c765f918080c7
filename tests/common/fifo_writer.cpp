#include "fifo_writer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

bool make_fifo(const std::string& path) {
    unlink(path.c_str());
    return mkfifo(path.c_str(), 0644) == 0;
}

FifoWriter::FifoWriter(const std::string& fifo, const std::string& text,
                       std::chrono::milliseconds pace)
    : fifo_(fifo), made_(make_fifo(fifo)) {
    if (!made_) return;
    thread_ = std::thread([this, text, pace] {
        // A reader that leaves fails the write here, without a SIGPIPE that
        // would end the test: the signal stays with this thread, and goes
        // with it.
        sigset_t pipe_only;
        sigemptyset(&pipe_only);
        sigaddset(&pipe_only, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_only, nullptr);
        // Returns once a reader has the FIFO open.
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
        for (std::size_t done = 0; fd >= 0 && done < text.size() && !stop_;) {
            if (done > 0 && pace.count() > 0) std::this_thread::sleep_for(pace);
            const std::size_t want = pace.count() > 0 ? 1 : text.size() - done;
            const ssize_t n = ::write(fd, text.data() + done, want);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (fd >= 0) ::close(fd);
        done_ = true;
    });
}

FifoWriter::~FifoWriter() {
    if (!thread_.joinable()) return;
    stop_ = true;
    // A reader of our own lets a writer still waiting in open() go on, and
    // takes what it writes until it is done.
    const int reader = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (reader >= 0 && !done_) {
        pollfd p{reader, POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) {
            char part[4096];
            while (::read(reader, part, sizeof part) > 0) {
            }
        }
    }
    thread_.join();
    if (reader >= 0) ::close(reader);
}

FifoReader::FifoReader(const std::string& fifo, std::size_t leave_after,
                       std::chrono::milliseconds pace)
    : made_(make_fifo(fifo)) {
    if (!made_) return;
    // Opened here, not in the thread: a writer that starts next finds it.
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        made_ = false;
        return;
    }
    thread_ = std::thread([this, fd, leave_after, pace] {
        // Before any writer came, a read gives 0 as at the end: only what
        // poll reports (data, or a writer that has gone) is read.
        for (;;) {
            if (received_.size() >= leave_after) break;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 30000) <= 0) break;
            if (pace.count() > 0) std::this_thread::sleep_for(pace);
            char part[8192];
            const std::size_t want = std::min(sizeof part, leave_after - received_.size());
            const ssize_t n = ::read(fd, part, want);
            if (n <= 0) break;
            received_.append(part, static_cast<std::size_t>(n));
        }
        ::close(fd);
    });
}

FifoReader::~FifoReader() {
    if (thread_.joinable()) thread_.join();
}

const std::string& FifoReader::received() {
    if (thread_.joinable()) thread_.join();
    return received_;
}
