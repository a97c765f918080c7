/*
 * Reports as lines that end with a flush, and exits with status 1 after flushing the C++ standard
 * streams and all C output streams.
 */
#include "bdd_diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

std::ostream& bdd_line_end(std::ostream& out) { return out << '\n' << std::flush; }

void bdd_internal_error_exit() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::exit(1);
}

void bdd_fatal(char const* what) {
    std::cerr << "FATAL ERROR: " << what << bdd_line_end;
    bdd_internal_error_exit();
}
