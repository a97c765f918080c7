#include "fd_input_buffer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>

namespace velmor {

FdInputBuffer::FdInputBuffer(int fd, std::uint64_t limit)
    : fd_(fd), limit_(limit), block_(1 << 16) {}

FdInputBuffer::int_type FdInputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // One byte past the limit tells a file that grew from one that ends
    // just there.
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(block_.size(), limit_ + 1 - read_));
    ssize_t n;
    do {
        n = ::read(fd_, block_.data(), want);
    } while (n < 0 && errno == EINTR);
    // An exception out of underflow is what makes the stream bad.
    if (n < 0) throw std::ios_base::failure(std::strerror(errno));
    if (n == 0) return traits_type::eof();
    read_ += static_cast<std::uint64_t>(n);
    if (read_ > limit_) {
        past_limit_ = true;
        throw std::ios_base::failure("the file grew past the limit while it was read");
    }
    setg(block_.data(), block_.data(), block_.data() + n);
    return traits_type::to_int_type(*gptr());
}

}  // namespace velmor
