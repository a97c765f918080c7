// A manager with the variables a, b and c, declared in that order.
#pragma once

#include <gtest/gtest.h>

#include "bddpp.h"

class abc_fixture : public ::testing::Test {
public:
    abc_fixture()
    {
        a = m.New_var_last("a");
        b = m.New_var_last("b");
        c = m.New_var_last("c");
    }

    bddpp_manager m;
    bdd a, b, c;
};
