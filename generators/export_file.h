// Writes one export so that a failed run never leaves a truncated file over
// a good one: the text goes to a temporary file beside the target, renamed
// over it only when every write succeeded.
#pragma once

#include <functional>
#include <iosfwd>

#include "Stringpp.h"
#include "bounded_input.h"

namespace velmor {

// Runs write_body on the temporary file's stream (even when it could not be
// created, so the body's warnings still reach the user), then commits.
// True when path now holds the text; else false, path untouched, and *why
// (when given) names the file and the failure. `bounds` bound the waits
// of a path that is not a regular file (atomic_file.h).
bool write_export(const String& path, String* why, const WaitBounds& bounds,
                  const std::function<void(std::ostream&)>& write_body);

}  // namespace velmor
