// Shared by the decision-diagram test areas: managers with three and four
// variables and the standard error text of a call; truth_table.h gives
// the value of a function read off its nodes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bddpp.h"
#include "truth_table.h"

// A manager with the variables a, b, c (ids and order indices 0, 1, 2).
// The manager is declared first so that it outlives the handles.
struct AbcManager : testing::Test {
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd b = m.New_var_last("b");
    bdd c = m.New_var_last("c");
};

// A manager with the variables a, b, c and x, in that order.
struct FourVariables : AbcManager {
    bdd x = m.New_var_last("x");
    bdd AND(bdd p, bdd q) { return m.Bdd_and(p, q); }
    bdd NOT(bdd p) { return m.Bdd_not(p); }
};

// What a call writes on the standard error stream.
template <class F>
std::string stderr_of(F&& call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}
