#include "bdd_handle.h"

#include <ostream>

#include "bdd_node.h"

bdd::bdd(bddpp_manager* m, int l, bdd_node* n) : manager(m), link(l), root_node(n) {
    if (root_node) ++root_node->refs;
}

bdd::bdd(bdd const& other) : bdd(other.manager, other.link, other.root_node) {}

bdd& bdd::operator=(bdd const& other) {
    manager = other.manager;
    link = other.link;
    if (root_node != other.root_node) {
        if (root_node) --root_node->refs;
        root_node = other.root_node;
        if (root_node) ++root_node->refs;
    }
    return *this;
}

bdd::~bdd() {
    if (root_node) --root_node->refs;
}

std::ostream& operator<<(std::ostream& out, bdd const& f) {
    out << "adr manager= " << static_cast<void const*>(f.manager_ref())
        << ", link type =" << f.link_type() << ", adr node= " << static_cast<void const*>(f.node())
        << ", ";
    if (f.node()) out << "node signature: " << f.node()->signature;
    return out;
}
