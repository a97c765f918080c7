// How the decision-diagram package reports: every diagnostic is a line on
// the standard error stream ended by a newline and a flush, and an
// internal error ends the process with status 1.
#pragma once

#include <iosfwd>

// Newline and flush.
std::ostream& bdd_line_end(std::ostream& out);

// Flushes the standard streams and ends the process with status 1.
[[noreturn]] void bdd_internal_error_exit();

// Writes "FATAL ERROR: " and what, as one line, and ends with status 1.
[[noreturn]] void bdd_fatal(char const* what);
