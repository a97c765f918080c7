/*
 * Tells whether the system would refuse a path for its length: the whole path first, then each
 * part between slashes.
 */
#include "file_name_length.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace velmor {

bool file_name_too_long(const std::string& path) {
    if (path.size() >= PATH_MAX) return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        // An empty part, from "a//b" or a trailing slash, counts as length 0.
        if (end - start > NAME_MAX) return true;
        if (slash == std::string::npos) return false;
        start = slash + 1;
    }
}

std::string file_name_too_long_reason() { return std::strerror(ENAMETOOLONG); }

}  // namespace velmor
