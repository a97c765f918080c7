// The decision-diagram handle: a manager, a link and a node.
//
// A handle denotes its node's function (link +1) or its complement
// (link -1); the constants are the manager's terminal node seen through
// +1 (constant 1) and -1 (constant 0). Because every node is unique in its
// manager, two handles denote the same function exactly when the three
// fields are equal. Handles count their uses of a node but free nothing:
// every node lives until its manager is destroyed (or until the end of the
// scratch scope it was made in, bdd_scratch.h), and every handle must be
// destroyed before the manager it refers to.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "Stringpp.h"
#include "bdd_sanitized.h"

class bddpp_manager;
class bdd_node;

class bdd {
public:
    bdd() = default;  // empty handle: no manager, link 0, no node
    bdd(bddpp_manager* m, int link, bdd_node* node);
    bdd(bdd const& other);
    bdd& operator=(bdd const& other);
    ~bdd();

    bddpp_manager* manager_ref() const { return manager; }
    int link_type() const { return link; }
    bdd_node* node() const {
        check_node();
        return root_node;
    }

    // ---- node networks (bdd_node_networks.cpp) ----
    // "not " when the link is -1, then array(<global id of the node>).
    String vhdl_node_name(String const& array) const;
    // ---- end node networks ----

    friend bool operator==(bdd const& a, bdd const& b) {
        a.check_node();
        b.check_node();
        return a.manager == b.manager && a.link == b.link && a.root_node == b.root_node;
    }
    friend bool operator!=(bdd const& a, bdd const& b) { return !(a == b); }

private:
    bddpp_manager* manager = nullptr;
    int link = 0;
#ifdef BDD_CHECKS_HANDLES
    // Ends the process, with the stack of the use, when the handle's node
    // was freed by the end of its scratch scope: reading a freed node is
    // the sanitizer's report, and a node made since in the same storage
    // has another serial.
    void check_node() const;
    uint32_t node_serial = 0;  // in padding, as the node's serial
#else
    void check_node() const {}
#endif
    bdd_node* root_node = nullptr;
};

// "adr manager= <address>, link type =<link>, adr node= <address>, " and,
// when there is a node, "node signature: <signature>"; no line end.
std::ostream& operator<<(std::ostream& out, bdd const& f);
