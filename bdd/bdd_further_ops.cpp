// If-then-else, composition, renaming, quantification, projection,
// simplifications against a care set, awaited-variable tests and function
// ids: everything here is built on the boolean operations, not on nodes.
#include <iostream>
#include <vector>

#include "bddpp.h"

bdd bddpp_manager::Bdd_ite(bdd f, bdd g, bdd h) {
    bdd not_f = Bdd_not(f);
    bdd t = Bdd_and(f, g);
    bdd e = Bdd_and(not_f, h);
    return Bdd_or(t, e);
}

bdd bddpp_manager::Bdd_ite(int link, long index, bdd g, bdd h) {
    bdd_node* n = nullptr;
    if (index >= 0 && index < Nb_bdd_vars())
        n = Bdd_var_by_index(index).node();
    else if (index == -1)
        n = Bdd_node_one();
    else
        std::cerr << "ERROR: abnormal index in bddpp_manager::Bdd_ite()" << bdd_line_end;
    return Bdd_ite(bdd(this, link, n), g, h);
}

bdd bddpp_manager::Bdd_nor(bdd f, bdd g) { return Bdd_not(Bdd_or(f, g)); }

bdd bddpp_manager::Bdd_compose(bdd f, bdd v, bdd g) {
    if (!Bdd_is_var(v)) {
        std::cerr << "Warning in bddpp_manager::Bdd_compose(): second parametre is not a variable!"
                  << bdd_line_end;
        return Bdd_zero();
    }
    return Bdd_compose_loc(f, v, g);
}

bdd bddpp_manager::Bdd_compose_loc(bdd f, bdd v, bdd g) {
    if (f.node()->is_terminal()) return f;
    bdd t = Bdd_compose_loc(Bdd_then(f), v, g);
    bdd e = Bdd_compose_loc(Bdd_else(f), v, g);
    long top = f.node()->var_index();
    if (top == v.node()->var_index()) return Bdd_ite(g, t, e);
    return Bdd_ite(1, top, t, e);
}

bdd bddpp_manager::Bdd_replace_vars(bdd f, long const* map) {
    if (f.node()->is_terminal()) return f;
    bdd x = Bdd_var_by_index(map[Bdd_if_index(f)]);
    // Then part before else part: node creation order shows in global ids.
    bdd t = Bdd_replace_vars(Bdd_then(f), map);
    bdd e = Bdd_replace_vars(Bdd_else(f), map);
    return Bdd_ite(x, t, e);
}

bdd bddpp_manager::Bdd_keep_first_variables(bdd f, long n) {
    if (f.node()->is_terminal()) return f.link_type() == 1 ? Bdd_one() : Bdd_zero();
    long top = f.node()->var_index();
    if (top >= n) return Bdd_one();  // a non-constant function is satisfiable
    bdd t = Bdd_keep_first_variables(Bdd_then(f), n);
    bdd e = Bdd_keep_first_variables(Bdd_else(f), n);
    return Bdd_ite(1, top, t, e);
}

bdd bddpp_manager::Bdd_forall(bdd f, bdd v) {
    if (!Bdd_is_var(v) && !Bdd_is_negvar(v)) return f;
    if (!Bdd_depends_on(f, v)) return f;
    bdd positive = Bdd_cube_reduce(f, v);
    bdd negative = Bdd_cube_reduce(f, Bdd_not(v));
    return Bdd_and(positive, negative);
}

bdd bddpp_manager::Bdd_simplify(bdd f, bdd c) {
    if (f.node()->is_terminal()) return f;
    bdd r = f;
    for (long id : set_of_id_depend_on(f)) {
        bdd b = Bdd_exist(r, Bdd_var_by_id(id));
        if (Bdds_excl(b, c)) r = b;
    }
    return r;
}

bdd bddpp_manager::Bdd_simplify2(bdd f, bdd c) {
    if (f.node()->is_terminal()) return f;
    // Only the support variables whose id is below the top variable's
    // order index take part; with ids equal to indices there are none.
    long top = f.node()->var_index();
    bdd r = f;
    for (long id : set_of_id_depend_on(f)) {
        if (id >= top) continue;
        bdd b = Bdd_exist(r, Bdd_var_by_index(id));
        if (Bdds_excl(b, c)) r = b;
    }
    return r;
}

bdd bddpp_manager::Bdd_simplify3(bdd f, bdd c, int /*unused*/) {
    if (f.node()->is_terminal()) return f;
    std::vector<bdd> primes;
    int const count = Bdd_prime_implicants(f, primes);
    if (count <= 0) return Bdd_zero();
    primes.resize(static_cast<std::size_t>(count));
    // Every prime is enlarged before any is OR'ed in.
    for (bdd& p : primes) p = Bdd_simplify(p, c);
    bdd r = Bdd_zero();
    for (bdd const& p : primes) r = Bdd_or(r, p);
    return r;
}

int bddpp_manager::Variable_true_awaited(bdd f, long index) {
    return Variable_awaited_with(f, index, 1);
}

int bddpp_manager::Variable_false_awaited(bdd f, long index) {
    return Variable_awaited_with(f, index, -1);
}

// The variable at index occurs in f and f with it set to the value
// (+1 true, -1 false) is satisfiable.
int bddpp_manager::Variable_awaited_with(bdd f, long index, int value) {
    if (index < 0 || index >= Nb_bdd_vars()) return 0;
    bdd x = Bdd_var_by_index(index);
    if (!Bdd_node_depends_on(f.node(), x.node())) return 0;
    bdd literal = value == 1 ? x : Bdd_not(x);
    return Bdd_is_zero_tautologic(Bdd_cube_reduce(f, literal)) ? 0 : 1;
}

int bddpp_manager::Id_function_by_bdd(bdd f, int n, bdd const* v) {
    if (n < 0 || n > 4) {
        std::cerr << "In bddpp_manager::Id_function_by_bdd(): number of variables (" << n
                  << ") too big! avorted ..." << bdd_line_end;
        return 0;
    }
    int id = 0;
    for (int i = 0; i < (1 << n); ++i)
        if (Bdd_imply(Minterm(i, n, v), f)) id += 1 << i;
    return id;
}

bdd bddpp_manager::Bdd_function_by_id(unsigned long id, int n, bdd const* v) {
    bdd r = Bdd_zero();
    for (int i = 0; i < 64 && (id >> i) != 0; ++i)
        if ((id >> i) & 1UL) r = Bdd_or(r, Minterm(i, n, v));
    return r;
}
