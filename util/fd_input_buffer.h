// An input stream buffer over a descriptor already open, read in blocks as
// the reader asks: what was checked at the open (a regular file, its size)
// is what is read, whatever the path names meanwhile.
#pragma once

#include <cstdint>
#include <streambuf>
#include <vector>

namespace velmor {

class FdInputBuffer : public std::streambuf {
public:
    // Reads `fd` (not owned) from where it stands, and hands out no more
    // than `limit` bytes: a file that grows while it is read goes bad past
    // the limit, with past_limit() set. A failed read makes the stream bad
    // too, as a file buffer does.
    FdInputBuffer(int fd, std::uint64_t limit);

    bool past_limit() const { return past_limit_; }

protected:
    int_type underflow() override;

private:
    int fd_;
    std::uint64_t limit_;
    std::uint64_t read_ = 0;
    bool past_limit_ = false;
    std::vector<char> block_;
};

}  // namespace velmor
