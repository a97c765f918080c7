/*
 * Wraps an AtomicFile so that each export writer only streams its text and gets back either
 * success or a failure that names the file.
 */
#include "export_file.h"

#include <ostream>

#include "atomic_file.h"

namespace velmor {

bool write_export(const String& path, String* why, const WaitBounds& bounds,
                  const std::function<void(std::ostream&)>& write_body) {
    AtomicFile file(path, bounds);
    write_body(file.stream());
    // commit alone decides the result, because write_body returns nothing.
    if (file.commit()) return true;
    if (why) *why = "cannot write " + path + ": " + file.error();
    return false;
}

}  // namespace velmor
