// The write(2) through which a file is rewritten in place. Tests replace it
// to make a write come up short or fail as a full disk would; the program
// never does.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace velmor {

using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Installs `call` (null: the system's write) and returns the one it replaces.
WriteCall replace_write_call(WriteCall call);

ssize_t seam_write(int fd, const void* data, std::size_t size);

}  // namespace velmor
