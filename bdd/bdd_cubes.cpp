// Cubes and their literal arrays: satisfying cubes, restriction by a cube,
// existential quantification, simplification under an assertion.
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"

// Depth-first search, then branch first; the link is multiplied by the complement of else edges
// only. On success, literals holds the path found. On failure, this node's entry is reset to 2, so
// variables off the path stay free.
int bddpp_manager::Bdd_OneSat(bdd_node* n, int link, std::vector<int>& literals) {
    if (n == nullptr) return 0;
    if (n->is_terminal()) return link == 1 ? 1 : 0;
    long const i = n->var_index();
    literals[i] = 1;
    if (Bdd_OneSat(n->then_node, link, literals)) return 1;
    literals[i] = 0;
    if (Bdd_OneSat(n->else_node, link * n->else_link_type, literals)) return 1;
    literals[i] = 2;
    return 0;
}

bdd bddpp_manager::Bdd_satisfy(bdd f) {
    std::vector<int> literals(static_cast<std::size_t>(nb_bdd_vars), 2);
    Bdd_OneSat(f.node(), f.link_type(), literals);
    return Literals_to_bdd(literals);
}

// Entries 1 and 0 become the positive and negative literal, and others are skipped; entries past
// nb_bdd_vars are ignored. For example, {1, 2, 0} gives x0.!x2, and all free gives constant 1.
bdd bddpp_manager::Literals_to_bdd(std::vector<int> const& literals) {
    bdd r = Bdd_one();
    for (long i = 0; i < nb_bdd_vars && i < static_cast<long>(literals.size()); ++i) {
        if (literals[i] == 1)
            r = Bdd_and(r, Bdd_var_by_index(i));
        else if (literals[i] == 0)
            r = Bdd_and(r, Bdd_not(Bdd_var_by_index(i)));
    }
    return r;
}

// Bit i of m picks vars[i], else its negation; bits from 31 up read as 0. For example, m = 5 with
// count 3 gives v0.!v1.v2. Negative m gives constant 0, and count 0 gives constant 1.
bdd bddpp_manager::Minterm(int m, int count, bdd const* vars) {
    if (m < 0) return Bdd_zero();
    bdd r = Bdd_one();
    for (int i = 0; i < count; ++i) {
        bool const bit = i < 31 && ((m >> i) & 1) != 0;
        r = Bdd_and(r, bit ? vars[i] : Bdd_not(vars[i]));
    }
    return r;
}

void bddpp_manager::Bdd_node_to_literals(int link, bdd_node* n, std::vector<int>& literals) {
    literals.assign(static_cast<std::size_t>(nb_bdd_vars), 2);
    if (n == nullptr) {
        std::cerr << "Warning: bddpp_manager::Bdd_node_to_literals() call with a NULL bdd node !"
                  << bdd_line_end;
        return;
    }
    if (n->is_terminal() && link == 1) {
        std::cerr << "ERROR in  bddpp_manager::Bdd_node_to_literals() :" << bdd_line_end;
        std::cerr << "constant 1 is not a literal ..." << bdd_line_end;
        bdd_internal_error_exit();
    }
    // Follows the one path of a cube: the branch that is not constant 0.
    while (!n->is_terminal()) {
        long const i = n->var_index();
        bool const then_leaf = n->then_node->is_terminal();
        bool const else_leaf = n->else_node->is_terminal();
        if (then_leaf && else_leaf) {
            literals[i] = link == 1 ? 1 : 0;
            return;
        }
        if (then_leaf) {
            literals[i] = 0;
            link *= n->else_link_type;
            n = n->else_node;
        } else {
            literals[i] = 1;
            n = n->then_node;
        }
    }
}

void bddpp_manager::Bdd_to_literals(bdd f, std::vector<int>& literals) {
    Bdd_node_to_literals(f.link_type(), f.node(), literals);
}

// Builds a greedy cube that implies f. A constant-1 branch ends the cube with one literal, and a
// constant-0 branch forces the other side. Otherwise it follows the branch with the smaller
// support, then on ties. Constants are returned as they are.
bdd bddpp_manager::Bdd_one_implicant(bdd f) {
    Check_manager(f, "Bdd_one_implicant");
    if (Bdd_is_tautology(f)) return f;
    bdd const x = Bdd_if(f);
    if (Bdd_is_var(f)) return x;
    if (Bdd_is_negvar(f)) return Bdd_not(x);
    bdd const t = Bdd_then(f);
    bdd const e = Bdd_else(f);
    if (Bdd_is_one_tautologic(t)) return x;
    if (Bdd_is_zero_tautologic(t)) return Bdd_and(Bdd_not(x), Bdd_one_implicant(e));
    if (Bdd_is_one_tautologic(e)) return Bdd_not(x);
    if (Bdd_is_zero_tautologic(e)) return Bdd_and(x, Bdd_one_implicant(t));
    if (set_of_id_depend_on(e).size() < set_of_id_depend_on(t).size())
        return Bdd_and(Bdd_not(x), Bdd_one_implicant(e));
    return Bdd_and(x, Bdd_one_implicant(t));
}

// literals is read at each node's order index. Assigned variables choose their branch. A free
// variable's node is rebuilt from the two reduced branches, unless both have the same node and
// link, in which case the node is dropped. Find_or_create_bdd_node may change out_link, which is
// set to 1 first.
bdd_node* bddpp_manager::Bdd_cube_reduce(int link, bdd_node* n, std::vector<int> const& literals,
                                         int& out_link) {
    if (n == nullptr) {
        std::cerr << "Error in Bdd_cube_reduce(): bdd has a Null pointer!" << bdd_line_end;
        bdd_internal_error_exit();
    }
    out_link = link;
    if (n->is_terminal()) return n;
    long const i = n->var_index();
    int const else_link = link * n->else_link_type;
    if (literals[i] == 1) return Bdd_cube_reduce(link, n->then_node, literals, out_link);
    if (literals[i] == 0) return Bdd_cube_reduce(else_link, n->else_node, literals, out_link);
    int then_result_link = 1;
    int else_result_link = 1;
    bdd_node* t = Bdd_cube_reduce(link, n->then_node, literals, then_result_link);
    bdd_node* e = Bdd_cube_reduce(else_link, n->else_node, literals, else_result_link);
    if (t == e && then_result_link == else_result_link) {
        out_link = then_result_link;
        return t;
    }
    out_link = 1;
    return Find_or_create_bdd_node(i, then_result_link, else_result_link, t, e, out_link);
}

bdd_node* bddpp_manager::Bdd_cube_reduce(int link, bdd_node* n, int cube_link, bdd_node* cube,
                                         int& out_link) {
    if (n == nullptr) {
        std::cerr << "Error in Bdd_cube_reduce(): bdd has a Null pointer!" << bdd_line_end;
        bdd_internal_error_exit();
    }
    if (cube == nullptr) {
        std::cerr << "Error in Bdd_cube_reduce(): assertion has a Null pointer!" << bdd_line_end;
        bdd_internal_error_exit();
    }
    out_link = link;
    // A constant f, or a constant cube, leaves f unchanged.
    if (n->is_terminal() || cube->is_terminal()) return n;
    std::vector<int> literals;
    Bdd_node_to_literals(cube_link, cube, literals);
    return Bdd_cube_reduce(link, n, literals, out_link);
}

bdd bddpp_manager::Bdd_cube_reduce(bdd f, bdd cube) {
    int link = 1;
    bdd_node* n = Bdd_cube_reduce(f.link_type(), f.node(), cube.link_type(), cube.node(), link);
    return bdd(this, link, n);
}

// x may be a variable or its negation; anything else, or an x that f does not depend on, returns
// f. Otherwise the result is the OR of both restrictions.
bdd bddpp_manager::Bdd_exist(bdd f, bdd x) {
    if (!(Bdd_is_var(x) || Bdd_is_negvar(x)) || !Bdd_depends_on(f, x)) return f;
    bdd const positive = Bdd_cube_reduce(f, x);
    bdd const negative = Bdd_cube_reduce(f, Bdd_not(x));
    return Bdd_or(positive, negative);
}

// No shared variables returns f, and a cube g is a plain restriction. Otherwise each satisfying
// cube h of what remains of g is removed after use, so the cubes are disjoint and the loop ends.
// For example, f = a.b and g = a + b: h = a gives b, then h = !a.b gives 0, so the result is 0.
bdd bddpp_manager::Bdd_reduce(bdd f, bdd g) {
    if (!exists_common_variables(f, g)) return f;
    if (Bdd_is_cube(g)) return Bdd_cube_reduce(f, g);
    // Restrict f by each cube of a disjoint cover of g and AND the results.
    bdd result = Bdd_one();
    bdd r = g;
    while (!Bdd_is_zero_tautologic(r)) {
        bdd const h = Bdd_satisfy(r);
        if (!Bdd_is_cube(h)) {
            std::cerr << "ERREUR sur !!!" << bdd_line_end;
            Print_bdd_structure(std::cerr, h);
            bdd_internal_error_exit();
        }
        result = Bdd_and(result, Bdd_cube_reduce(f, h));
        r = Bdd_and(r, Bdd_not(h));
    }
    return result;
}

bdd bddpp_manager::Bdd_swap_vars(bdd, bdd, bdd) {
    std::cerr << "bddpp_manager::Bdd_swap_vars(bdd f) A FAIRE" << bdd_line_end;
    return Bdd_zero();
}
