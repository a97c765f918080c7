#include "fifo_writer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

bool make_fifo(const std::string& path) {
    unlink(path.c_str());
    return mkfifo(path.c_str(), 0644) == 0;
}

FifoWriter::FifoWriter(const std::string& fifo, const std::string& text)
    : fifo_(fifo), made_(make_fifo(fifo)) {
    if (!made_) return;
    thread_ = std::thread([this, text] {
        // Returns once a reader has the FIFO open.
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
        for (std::size_t done = 0; fd >= 0 && done < text.size();) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (fd >= 0) ::close(fd);
        done_ = true;
    });
}

FifoWriter::~FifoWriter() {
    if (!thread_.joinable()) return;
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
