/*
 * Builds and walks the ternary decision tree. The constructor splits f on its top variable into
 * then, else and then-AND-else subtrees, charging each node to the manager. Collect walks down
 * extending a cube with a literal on the then and else branches and adding the cube at each leaf
 * that is one. Bdd_prime_implicants then drops later implicants contained in earlier ones, and the
 * printer shows the three branches of each node with growing indentation.
 */
#include "bdd_tdd.h"

#include <algorithm>
#include <cstddef>
#include <iostream>

#include "bdd_diagnostics.h"
#include "bdd_limits.h"
#include "bddpp_manager.h"

Tdd::Tdd(bddpp_manager* m, bdd f) : manager(m) {
    // With a null manager the node stays empty, and every method returns early on the null
    // manager.
    if (m == nullptr) {
        std::cerr << "in Tdd::Tdd() : error: bdd manager not yet created !" << bdd_line_end;
        return;
    }
    // The charge is taken before any subtree is built; the destructor gives it back.
    m->Charge(heap_block(sizeof(Tdd)));
    try {
        // A constant becomes a leaf whose top_var is the constant itself.
        if (m->Bdd_is_tautology(f)) {
            top_var = f;
            return;
        }
        top_var = m->Bdd_if(f);
        // The order of construction fixes the order in which nodes are made.
        then_tdd = std::make_unique<Tdd>(m, m->Bdd_then(f));
        else_tdd = std::make_unique<Tdd>(m, m->Bdd_else(f));
        // The don't-care branch is then AND else: the part of f that holds whatever the top
        // variable's value.
        dont_care_tdd = std::make_unique<Tdd>(m, m->Bdd_and(m->Bdd_then(f), m->Bdd_else(f)));
    } catch (...) {
        // The subtrees already built give their own charge back.
        m->Release(heap_block(sizeof(Tdd)));
        // The destructor does not run for a constructor that throws, so this node's charge is
        // released here before rethrowing.
        throw;
    }
}

Tdd::~Tdd() {
    if (manager) manager->Release(heap_block(sizeof(Tdd)));
}

int Tdd::Bdd_implicants_loc(bdd cube, std::vector<bdd>& primes) {
    return Collect(cube, primes, nullptr);
}

int Tdd::Collect(bdd cube, std::vector<bdd>& primes, bdd_charge* charge) {
    int n = static_cast<int>(primes.size());
    // A zero leaf adds no implicant.
    if (manager == nullptr || manager->Bdd_is_zero_tautologic(top_var)) return n;
    if (manager->Bdd_is_one_tautologic(top_var)) {
        for (bdd& p : primes) {
            manager->Step();
            // When an earlier implicant p implies the new cube, the cube is the larger one and
            // replaces it in place. For example, p = a.b and cube = a leave a at that position
            // with the count unchanged.
            if (manager->Implies(p, cube)) {
                p = cube;
                return n;
            }
        }
        // The product limit is checked before the cube is stored.
        if (n >= bddpp_manager::Max_number_of_terms()) {
            manager->Stop_at_product_limit();
            std::cerr << "error in Tdd::Bdd_implicants_loc() " << bdd_line_end;
            std::cerr << "excessive number of products ..." << bdd_line_end;
            bdd_internal_error_exit();
        }
        primes.push_back(cube);
        if (charge) charge->set_handles(primes.capacity());
        return n + 1;
    }
    // The then branch extends the cube with the top variable and the else branch with its
    // negation, while the don't-care branch keeps it unchanged. Only the last call's count is
    // returned; it starts from primes.size(), so it includes what the first two calls appended.
    then_tdd->Collect(manager->Bdd_and(cube, top_var), primes, charge);
    else_tdd->Collect(manager->Bdd_and(cube, manager->Bdd_not(top_var)), primes, charge);
    return dont_care_tdd->Collect(cube, primes, charge);
}

int Tdd::Bdd_prime_implicants(std::vector<bdd>& primes) {
    primes.clear();
    if (manager == nullptr) return 0;
    bdd_charge charge(*manager);
    // The walk starts from the constant one, a cube with no literals.
    int n = Collect(manager->Bdd_one(), primes, &charge);
    if (n == 0) return 0;
    // Absorption: a later implicant contained in an earlier one goes.
    for (int i = 0; i + 1 < n; ++i) {
        bdd const kept = primes[i];
        for (int j = i + 1; j < n; ++j) {
            manager->Step();
            // An absorbed implicant is overwritten with zero as a marker so that the indices of
            // the outer loop stay valid.
            if (manager->Implies(primes[j], kept)) primes[j] = manager->Bdd_zero();
        }
    }
    auto const absorbed = [this](bdd const& p) { return manager->Bdd_is_zero_tautologic(p); };
    // The markers are removed in one pass, keeping the collection order.
    primes.erase(std::remove_if(primes.begin(), primes.end(), absorbed), primes.end());
    return static_cast<int>(primes.size());
}

void Tdd::Print_bdd_structure(std::ostream& out) { Print_bdd_structure_loc(out, 0); }

void Tdd::Print_bdd_structure_loc(std::ostream& out, int indent) {
    if (manager == nullptr) return;
    String const blanks(static_cast<std::size_t>(indent), ' ');
    String const name = manager->Name_var_by_bdd(top_var);
    // A leaf prints the name of its constant.
    if (is_leaf()) {
        out << blanks << name << bdd_line_end;
        return;
    }
    out << blanks << "if " << name << bdd_line_end;
    then_tdd->Print_bdd_structure_loc(out, indent + 2);
    out << blanks << "else if !" << name << bdd_line_end;
    else_tdd->Print_bdd_structure_loc(out, indent + 2);
    out << blanks << "dont care " << name << bdd_line_end;
    dont_care_tdd->Print_bdd_structure_loc(out, indent + 2);
}
