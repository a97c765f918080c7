// Helpers of the kernel tests, besides the shared fixtures.
#pragma once

#include <sstream>
#include <string>

#include "bdd_fixtures.h"

inline std::string address(void const* p) {
    std::ostringstream out;
    out << p;
    return out.str();
}
