// What in the editor's standard error tells of a fault: a sanitizer's
// report, the C library's overflow check, or an X error the toolkit
// reported ("X_PolyText8: BadLength ..."). The error stream also echoes
// the charts' own texts (a condition that does not parse), which may hold
// any bytes: an X error counts only as a line of its own.
#pragma once

#include <cstddef>
#include <string>

namespace random_gui {

// Where the first sign of a fault starts in `err`; npos when there is none.
std::size_t fault_sign_at(const std::string& err);

}  // namespace random_gui
