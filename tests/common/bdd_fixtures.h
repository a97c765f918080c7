// Shared by the decision-diagram test areas: a manager with three
// variables, the standard error text of a call, and the value of a
// function read off its nodes (an oracle that uses no operation of the
// package).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bddpp.h"

// A manager with the variables a, b, c (ids and order indices 0, 1, 2).
// The manager is declared first so that it outlives the handles.
struct AbcManager : testing::Test {
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd b = m.New_var_last("b");
    bdd c = m.New_var_last("c");
};

// What a call writes on the standard error stream.
template <class F>
std::string stderr_of(F&& call)
{
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

namespace truth {

// f's value (0 or 1) under the assignment: bit k gives the variable at
// order index k.
inline int value(bdd const& f, unsigned assignment)
{
    bdd_node* n = f.node();
    int link = f.link_type();
    while (!n->is_terminal()) {
        if ((assignment >> n->var_index()) & 1u) {
            n = n->then_node;
        } else {
            link *= n->else_link_type;
            n = n->else_node;
        }
    }
    return link == 1 ? 1 : 0;
}

}  // namespace truth
