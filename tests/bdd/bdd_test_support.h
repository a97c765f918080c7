// Helpers shared by the decision-diagram tests.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bddpp.h"

// What a call writes on the standard error stream.
template <class F>
std::string stderr_of(F&& call)
{
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

inline std::string address(void const* p)
{
    std::ostringstream out;
    out << p;
    return out.str();
}

// A manager with the variables a, b, c (ids and order indices 0, 1, 2).
// The manager is declared first so that it outlives the handles.
struct AbcManager : testing::Test {
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd b = m.New_var_last("b");
    bdd c = m.New_var_last("c");
};
