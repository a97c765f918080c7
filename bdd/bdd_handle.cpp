/*
 * Counts a node's uses: constructing or copying a handle adds one to refs, destruction takes one
 * back, and assignment moves the count only when the node changes. With BDD_CHECKS_HANDLES, each
 * handle copies its node's serial, and every access compares it, so a handle outliving its scratch
 * node ends the process with a stack trace.
 */
#include "bdd_handle.h"

#include <ostream>

#include "bdd_node.h"

#ifdef BDD_CHECKS_HANDLES
#include <sanitizer/common_interface_defs.h>

#include <iostream>

#include "bdd_diagnostics.h"

void bdd::check_node() const {
    if (!root_node || root_node->serial == node_serial) return;
    std::cerr << "FATAL ERROR: a handle used after the end of the scratch scope that freed its "
                 "node, at:"
              << bdd_line_end;
    __sanitizer_print_stack_trace();
    bdd_internal_error_exit();
}
#endif

bdd::bdd(bddpp_manager* m, int l, bdd_node* n) : manager(m), link(l), root_node(n) {
#ifdef BDD_CHECKS_HANDLES
    if (root_node) node_serial = root_node->serial;
#endif
    if (root_node) ++root_node->refs;
}

// Delegates to the three-field constructor through other.node(), so the source is checked and the
// count rises once.
bdd::bdd(bdd const& other) : bdd(other.manager, other.link, other.node()) {}

bdd& bdd::operator=(bdd const& other) {
    other.check_node();
    check_node();
    manager = other.manager;
    link = other.link;
#ifdef BDD_CHECKS_HANDLES
    node_serial = other.node_serial;
#endif
    // The same node keeps its count untouched; only a change of node moves one use.
    if (root_node != other.root_node) {
        if (root_node) --root_node->refs;
        root_node = other.root_node;
        if (root_node) ++root_node->refs;
    }
    return *this;
}

bdd::~bdd() {
    check_node();
    if (root_node) --root_node->refs;
}

std::ostream& operator<<(std::ostream& out, bdd const& f) {
    out << "adr manager= " << static_cast<void const*>(f.manager_ref())
        << ", link type =" << f.link_type() << ", adr node= " << static_cast<void const*>(f.node())
        << ", ";
    if (f.node()) out << "node signature: " << f.node()->signature;
    return out;
}
