// A node of a reduced ordered decision diagram with complement links.
//
// An inner node with variable v denotes "if v then <then_node> else
// <else_node>", the else part complemented when else_link_type is -1; the
// then edge is never complemented. The terminal (var_id -1) is the constant
// 1. Nodes are made only by their manager (Find_or_create_bdd_node and the
// variable declarations) and file themselves in its unique table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

#include "bdd_sanitized.h"
#include "g_longlong.h"

class bddpp_manager;

class bdd_node {
public:
    // var_id >= 0: support = then's ∪ else's ∪ {var_id}, the signature is the
    // key of the parts, and the node files itself in m's unique table when
    // m is given. var_id -1 (the terminal): signature -1, not filed.
    bdd_node(bddpp_manager* m, long global_id, long var_id, int64_t refs, int else_link_type,
             bdd_node* then_node, bdd_node* else_node);
    // An undefined node (var_id and signature -3); nothing makes one.
    bdd_node();
    // Removes the node's key from its manager's table.
    ~bdd_node();
    bdd_node(bdd_node const&) = delete;
    bdd_node& operator=(bdd_node const&) = delete;

    // The heap the node takes in its manager's account: itself, its table
    // entry and its support set.
    std::size_t heap_bytes() const;

    // -3 without a manager; var_id when negative (-1 for the terminal);
    // otherwise the manager's order index of var_id.
    long var_index() const;

    // Structural check below the node (every path, no marks): children
    // present and distinct from the node, each inner child later in the
    // order and itself correct, and the signature the key of the parts.
    int is_correct() const;

    bool is_terminal() const { return var_id == -1; }
    // A variable's own node: both children terminal, else edge complemented.
    bool is_variable_node() const {
        return then_node && then_node->is_terminal() && else_node && else_node->is_terminal() &&
               else_link_type == -1;
    }

    // ---- node networks (bdd_node_networks.cpp) ----
    // used[g] = 1 for the global id g of every unmarked node below this one
    // (the terminal's children are not visited), marking them; `other` is
    // not used. used needs an entry per global id.
    void Lustre_writing_node_used(int* used, bdd_node* other);
    // ---- end node networks ----

    bddpp_manager* manager = nullptr;
    g_longlong signature{-3};
    long var_id = -3;
    std::set<long> depend_on_ids;  // support: ids of the variables the function depends on
    long incremental_id = 0;       // scratch number of traversals
    long global_id = 0;            // creation serial number: terminal 1, then 2, 3, ...
    int mark = 0;                  // visited flag of traversals
    int64_t refs = 0;              // use counter; reaching 0 frees nothing
    int else_link_type = 1;
#ifdef BDD_CHECKS_HANDLES
    // Told apart from the node made next in the same storage, for the
    // handles' check (bdd_handle.h). It sits in padding: the node's size,
    // and so the memory account, is that of the other builds.
    uint32_t serial = new_serial();
    static uint32_t new_serial();
#endif
    bdd_node* then_node = nullptr;
    bdd_node* else_node = nullptr;
};

// Same variable, else link and children; nothing calls it.
bool operator==(bdd_node const& a, bdd_node const& b);

// Unique-table key of a node with these parts:
//   (((sext32(var << 20) | then.global_id) << 20 | else.global_id) << 1) | (else_link == +1)
// the first shift made in 32-bit arithmetic. A negative var gives var
// itself. Keys are distinct only for var ids below 4096 and global ids
// below 2^20; reaching either limit ends the process with a FATAL line
// (a manager that stops at its limits throws before, bdd_limits.h).
g_longlong bdd_node_signature(long var, int else_link, bdd_node* then_node, bdd_node* else_node);

template <class T>
std::set<T> set_union(std::set<T> const& a, std::set<T> const& b) {
    std::set<T> r(a);
    r.insert(b.begin(), b.end());
    return r;
}
