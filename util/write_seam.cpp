/*
 * Keeps the replacement write in one atomic pointer; seam_write reads it on each call and uses
 * ::write when it is null.
 */
#include "write_seam.h"

#include <unistd.h>

#include <atomic>

namespace velmor {

namespace {
std::atomic<WriteCall> installed{nullptr};
}  // namespace

WriteCall replace_write_call(WriteCall call) { return installed.exchange(call); }

ssize_t seam_write(int fd, const void* data, std::size_t size) {
    const WriteCall call = installed.load();
    return call ? call(fd, data, size) : ::write(fd, data, size);
}

}  // namespace velmor
