// Variable associations: one function per variable (its next value as a
// function of the current values), kept expressed in variables without
// association, and the stability report of a variable whose equation
// depends on itself.
//
// Associations are kept by variable id, where the variable declarations
// put each variable's own node, and with their link, so that a
// complemented function is stored as itself.
#include <cstdlib>
#include <iostream>

#include "bddpp.h"

// An id with no stored node gives the empty handle. When the link vector is shorter than the id,
// the node is read through link 1, that is, uncomplemented.
bdd bddpp_manager::Association_by_id(long id) {
    bdd_node* n = assoc_nodes[id];
    if (!n) return bdd();
    int const link = id < static_cast<long>(assoc_links.size()) ? assoc_links[id] : 1;
    return bdd(this, link, n);
}

// Growing the link vector to nb_bdd_vars first, with new slots set to 1, gives every id below
// nb_bdd_vars a link slot before one is written. Node and link are stored apart, so a complemented
// g keeps its sign.
void bddpp_manager::Set_association_by_id(long id, bdd const& g) {
    if (static_cast<long>(assoc_links.size()) < nb_bdd_vars)
        assoc_links.resize(static_cast<std::size_t>(nb_bdd_vars), 1);
    assoc_nodes[id] = g.node();
    assoc_links[id] = g.link_type();
}

void bddpp_manager::Bdd_assoc_bdd_to_var(bdd g, bdd v) {
    if (Bdd_is_var(v)) {
        long const v_id = v.node()->var_id;
        bdd h = g;
        for (long i = 0; i < nb_bdd_vars; ++i) {
            bdd x = Bdd_var_by_index(i);
            bdd a = Association_by_id(index_to_id[i]);
            if (Bdd_depends_on(h, x) && a.node() && !Bdd_depends_on(a, x)) h = Bdd_compose(h, x, a);
        }
        Set_association_by_id(v_id, h);
        // A result that depends on v is stored but not composed into the other associations, since
        // that would bring v back into them.
        if (Bdd_depends_on(h, v)) return;
        // Every other association that mentions v gets v replaced by h, so none of them names v
        // afterwards.
        for (long j = 0; j < nb_bdd_vars; ++j) {
            long const id = index_to_id[j];
            if (id == v_id) continue;
            bdd a = Association_by_id(id);
            if (a.node() && Bdd_depends_on(a, v)) Set_association_by_id(id, Bdd_compose(a, v, h));
        }
        return;
    }
    // A constant put onto the same constant is accepted as a no-op; any other non-variable v is
    // reported and ends the process.
    if ((Bdd_is_one_tautologic(v) && Bdd_is_one_tautologic(g)) ||
        (Bdd_is_zero_tautologic(v) && Bdd_is_zero_tautologic(g)))
        return;
    std::cerr << "error in bddpp_manager::Bdd_assoc_bdd_to_var():" << bdd_line_end
              << "     second parameter is not a var !" << bdd_line_end << "replace from: ";
    Print_sop("+", ".", "!", "", std::cerr, v, 1);
    std::cerr << " by expression: ";
    Print_sop("+", ".", "!", "", std::cerr, g, 1);
    std::cerr << bdd_line_end;
    bdd_internal_error_exit();
}

// loop stays -1 unless some association met depends on its own variable; then it holds that
// variable's order index, the last one met when there are several.
bdd bddpp_manager::Bdd_follow_assoc(bdd f, int& loop) {
    loop = -1;
    if (Bdd_is_var(f)) {
        bdd a = Association_by_id(f.node()->var_id);
        if (!a.node()) return f;
        if (Bdd_depends_on(a, f)) loop = static_cast<int>(Bdd_if_index(f));
        return a;
    }
    bdd r = f;
    // One level only: each support variable is replaced by its stored association. A
    // self-dependent variable stays in r.
    for (long id : set_of_id_depend_on(f)) {
        long const k = id_to_index[id];
        bdd a = Association_by_id(id);
        if (!a.node()) continue;
        bdd x = Bdd_var_by_index(k);
        if (Bdd_depends_on(a, x))
            loop = static_cast<int>(k);
        else
            r = Bdd_compose(r, x, a);
    }
    return r;
}

// Writes one line per variable in order index order: the variable, " --> ", then its association
// or NULL.
void bddpp_manager::debug_variables(std::ostream& out) {
    for (long i = 0; i < nb_bdd_vars; ++i) {
        Print_sop(" or ", " and ", "not ", "", out, Bdd_var_by_index(i), 1);
        out << " --> ";
        bdd a = Association_by_id(index_to_id[i]);
        if (a.node())
            Print_sop(" or ", " and ", "not ", "", out, a, 1);
        else
            out << "NULL";
        out << bdd_line_end;
    }
}

void bddpp_manager::Print_Fixes_Points(std::ostream& out, bdd f) {
    auto text = [&](bdd h) { Print_sop(" + ", ".", "", "'", out, h, 1); };
    int k = -1;
    bdd g = Bdd_follow_assoc(f, k);
    if (k == -1) {
        // No variable at index -1: name f itself when it is a variable.
        out << (Bdd_is_var(f) ? Name_var_by_bdd(f) : String("f")) << " = ";
        text(g);
        out << bdd_line_end;
        return;
    }
    bdd x = Bdd_var_by_index(k);
    String const name = Name_var_by_index(k);
    // r0 and r1 are the next value with x false and with x true. oscillation holds where x = 0
    // leads to 1 and x = 1 leads to 0. For g = not x it is constant 1; for g = x it is constant 0,
    // giving the two stability points 0 and 1.
    bdd r0 = Bdd_reduce(g, Bdd_not(x));
    bdd r1 = Bdd_reduce(g, x);
    bdd oscillation = Bdd_and(r0, Bdd_not(r1));
    out << bdd_line_end;
    if (Bdd_is_zero_tautologic(oscillation)) {
        out << "  ==> two stability points : " << name << "'= ";
        text(r0);
        out << ", " << name << "''= ";
        text(r1);
        return;
    }
    out << "  ==> oscillation on " << name << "  for ";
    text(oscillation);
    out << bdd_line_end << "  ==> stabilisation when " << name << " = ";
    text(Bdd_not(oscillation));
    out << bdd_line_end;
}
