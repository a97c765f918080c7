// Nodes made for a computation whose result is no function: a test, or a
// text. While a scratch scope lives, its manager logs the nodes it makes;
// when the scope ends they are freed, newest first, and their global ids
// are given back, so that a long cover does not fill the node keys or the
// memory with functions nothing holds. Nodes made before stay, and since
// a node is made after its children, no node made before refers to one
// made within.
//
// No handle on a node made within may outlive the scope, and no variable
// may be declared within it (its global id is then not given back). The
// address sanitizer's build checks the first rule: a handle used after the
// scope, even only compared or destroyed, ends the process with the stack
// of that use (bdd_handle.h).
#pragma once

#include <cstddef>

class bddpp_manager;

class bdd_scratch {
public:
    explicit bdd_scratch(bddpp_manager& m);
    ~bdd_scratch();
    bdd_scratch(bdd_scratch const&) = delete;
    bdd_scratch& operator=(bdd_scratch const&) = delete;

private:
    bddpp_manager& manager;
    std::size_t first;  // the scope's first entry in the manager's log
    long next_id;       // the global id the first node made within took
    long variables;     // the variables when the scope began
};
