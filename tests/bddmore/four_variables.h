// A manager with the variables a, b, c and x, in that order.
#pragma once

#include <gtest/gtest.h>

#include "bddpp.h"

class FourVariables : public ::testing::Test {
protected:
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd b = m.New_var_last("b");
    bdd c = m.New_var_last("c");
    bdd x = m.New_var_last("x");
    bdd AND(bdd p, bdd q) { return m.Bdd_and(p, q); }
    bdd NOT(bdd p) { return m.Bdd_not(p); }
};
