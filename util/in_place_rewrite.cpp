#include "in_place_rewrite.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "terminating_signals.h"
#include "write_seam.h"

namespace velmor {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes, reporting the failure a network file system keeps until then.
    int close() {
        const int result = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Copies all of `from` to `to`, both from their start: 0 or the errno.
int copy_all(int from, int to, std::vector<char>& block) {
    if (lseek(from, 0, SEEK_SET) < 0 || lseek(to, 0, SEEK_SET) < 0) return errno;
    for (;;) {
        const ssize_t r = ::read(from, block.data(), block.size());
        if (r == 0) return 0;
        if (r < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        for (ssize_t done = 0; done < r;) {
            const ssize_t w =
                seam_write(to, block.data() + done, static_cast<std::size_t>(r - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            if (w == 0) return EIO;  // no progress: never loop on it
            done += w;
        }
    }
}

// A copy of the old content in memory; -1 with `why` set when none can be
// made (an unreadable file, no memory left).
int keep_aside(const std::string& target, std::vector<char>& block, int& why) {
    Descriptor source(::open(target.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    Descriptor copy(source.valid() ? anonymous_file() : -1);
    if (!copy.valid()) {
        why = errno;
        return -1;
    }
    why = copy_all(source.get(), copy.get(), block);
    return why ? -1 : copy.release();
}

// Gives back blocks reserved past the end of the file.
void release_reserved(int fd, off_t end, off_t reserved_end) {
    if (reserved_end > end)
        fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, end, reserved_end - end);
}

bool cannot_reserve_here(int error) {
    return error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

}  // namespace

int anonymous_file() { return memfd_create("velmor-text", MFD_CLOEXEC); }

bool rewrite_in_place(const std::string& target, int from, std::string& error) {
    std::vector<char> block(1 << 16);
    struct stat source, old;
    Descriptor to(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fstat(from, &source) != 0 || !to.valid() || fstat(to.get(), &old) != 0) {
        error = std::strerror(errno);
        return false;
    }
    int no_copy = 0;
    const Descriptor backup(keep_aside(target, block, no_copy));

    const HeldSignals held;
    // Allocated past the old end without changing the file: the overwrite
    // then needs no new space, and a full disk refuses it here.
    const bool reserved =
        source.st_size == 0 || fallocate(to.get(), FALLOC_FL_KEEP_SIZE, 0, source.st_size) == 0;
    if (!reserved && !cannot_reserve_here(errno)) {
        error = std::strerror(errno);
        release_reserved(to.get(), old.st_size, source.st_size);
        return false;
    }
    if (!reserved && !backup.valid()) {
        error = std::string("its old content cannot be kept aside: ") + std::strerror(no_copy);
        return false;
    }

    int cause = copy_all(from, to.get(), block);
    if (!cause && ftruncate(to.get(), source.st_size) != 0) cause = errno;
    if (!cause && (cause = to.close()) == 0) return true;

    error = std::strerror(cause);
    // No byte past the old end was freed, so putting the old content back
    // needs no new space.
    if (!to.valid()) to.reset(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    int lost = backup.valid() ? 0 : no_copy;
    if (!lost && !to.valid()) lost = errno;
    if (!lost) lost = copy_all(backup.get(), to.get(), block);
    if (!lost && ftruncate(to.get(), old.st_size) != 0) lost = errno;
    if (to.valid()) release_reserved(to.get(), old.st_size, source.st_size);
    if (lost)
        error += std::string("; its old content could not be put back: ") + std::strerror(lost);
    return false;
}

}  // namespace velmor
