// Constant and shape tests, cofactors and supports.
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"

namespace {

// A node of another manager is no variable here.
bool is_own_variable_node(bdd_node const* n, bddpp_manager const* m) {
    // True only for a non-null node that belongs to this manager and is a variable node; a null
    // node or one from another manager gives false.
    return n && n->manager == m && n->is_variable_node();
}

}  // namespace

// Both constants share node_one and differ only by link type (1 for one, -1 for zero). A nonzero v
// therefore asks whether f is the constant one, and zero asks whether it is the constant zero.
bool bddpp_manager::Bdd_is_tautology(bdd f, int v) {
    return v != 0 ? Bdd_is_one_tautologic(f) : Bdd_is_zero_tautologic(f);
}

// Only the node is compared, so this overload is true for the constant zero as well as the
// constant one.
bool bddpp_manager::Bdd_is_tautology(bdd f) { return f.node() == node_one; }

bool bddpp_manager::Bdd_is_one_tautologic(bdd f) {
    return f.node() == node_one && f.link_type() == 1;
}

bool bddpp_manager::Bdd_is_zero_tautologic(bdd f) {
    return f.node() == node_one && f.link_type() == -1;
}

bool bddpp_manager::Bdd_is_var(bdd f) {
    return is_own_variable_node(f.node(), this) && f.link_type() == 1;
}

bool bddpp_manager::Bdd_is_negvar(bdd f) {
    return is_own_variable_node(f.node(), this) && f.link_type() == -1;
}

// Both constants count as cubes. At an inner node one cofactor must be the constant zero, and the
// test recurses down the other. For example, x AND NOT y has else cofactor zero, so the test
// continues with the then cofactor NOT y. A null node gives false.
bool bddpp_manager::Bdd_is_cube(bdd f) {
    if (Bdd_is_tautology(f)) return true;
    if (!f.node()) return false;
    bdd const t = Bdd_then(f);
    bdd const e = Bdd_else(f);
    if (Bdd_is_zero_tautologic(t)) return Bdd_is_cube(e);
    if (Bdd_is_zero_tautologic(e)) return Bdd_is_cube(t);
    return false;
}

bdd bddpp_manager::Bdd_then(bdd f) {
    Check_own(f, "Bdd_then");
    // A null node or a constant has no cofactors, so f comes back unchanged.
    if (!f.node() || f.node() == node_one) return f;
    // The complement carried on f's edge applies to both cofactors, so the then edge keeps f's
    // link type.
    return bdd(this, f.link_type(), f.node()->then_node);
}

bdd bddpp_manager::Bdd_else(bdd f) {
    Check_own(f, "Bdd_else");
    if (!f.node() || f.node() == node_one) return f;
    // The link types multiply, so two negations cancel: -1 * -1 gives a positive else cofactor.
    return bdd(this, f.link_type() * f.node()->else_link_type, f.node()->else_node);
}

bdd bddpp_manager::Bdd_if(bdd f) {
    Check_own(f, "Bdd_if");
    // A null node gets a negative index, so the range test below rejects it.
    long const index = f.node() ? f.node()->var_index() : -3;
    if (index < 0 || index >= nb_bdd_vars) {
        std::cerr << bdd_line_end;
        std::cerr << "calling bddpp_manager::Bdd_if() with bdd index= " << index
                  << " :out of range!" << bdd_line_end;
        return Bdd_zero();
    }
    // index_to_id maps the order index to the variable id that keys var_nodes.
    return bdd(this, 1, var_nodes[index_to_id[index]]);
}

int bddpp_manager::Bdd_node_depends_on(bdd_node* n, bdd_node* x) {
    if (!n || !x || n->manager != this || x->manager != this) {
        std::cerr << "Error in bddpp_manager::Bdd_node_depends_on():  bad Bdd manager or bdd(s) "
                     "not initialized!"
                  << bdd_line_end;
        return 0;
    }
    // The same variable id counts as a dependency before the constant and the cached id set are
    // consulted.
    if (n->var_id == x->var_id) return 1;
    if (n == node_one) return 0;
    return n->depend_on_ids.count(x->var_id) ? 1 : 0;
}

int bddpp_manager::Bdd_depends_on(bdd f, bdd x) { return Bdd_node_depends_on(f.node(), x.node()); }

int bddpp_manager::Variable_awaited(bdd f, long index) {
    // An index out of range gives 0 without the message that Bdd_if prints.
    if (index < 0 || index >= nb_bdd_vars) return 0;
    return Bdd_node_depends_on(f.node(), var_nodes[index_to_id[index]]);
}

std::set<long> bddpp_manager::set_of_id_depend_on(bdd f) {
    if (f.manager_ref() != this || !f.node() || f.node()->manager != this) {
        std::cerr << "Warning: call  bddpp_manager::set_of_index_depend_on() with a bad manager"
                  << bdd_line_end;
        return {};
    }
    // The id set lives on the node, so f and NOT f report the same variables.
    return f.node()->depend_on_ids;
}

std::set<long> bddpp_manager::set_of_index_depend_on(bdd f) {
    std::set<long> indices;
    // Each variable id is converted to its order index through id_to_index.
    for (long id : set_of_id_depend_on(f)) indices.insert(id_to_index[id]);
    return indices;
}

void bddpp_manager::Present_variables(bdd f, int* present) {
    // present must hold at least nb_bdd_vars entries; all are cleared before the dependencies are
    // marked 1.
    for (long i = 0; i < nb_bdd_vars; ++i) present[i] = 0;
    for (long index : set_of_index_depend_on(f)) present[index] = 1;
}

int bddpp_manager::exists_common_variables(bdd& f, bdd& g) {
    std::set<long> const a = set_of_id_depend_on(f);
    for (long id : set_of_id_depend_on(g))
        if (a.count(id)) return 1;
    return 0;
}
