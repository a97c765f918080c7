// Ternary decision tree of a function, the ground of prime-implicant
// enumeration: below each inner node, the function with its top variable
// set to 1, set to 0, and the part that does not need it (then AND else).
// Subtrees are never shared, so a tree over n variables may have 3^n
// leaves; it lives for one enumeration. Each tree node, and the list of
// implicants while it is collected, is charged to the manager's memory
// account (bdd_limits.h).
#pragma once

#include <iosfwd>
#include <memory>
#include <vector>

#include "bdd_handle.h"

class bddpp_manager;
class bdd_charge;

class Tdd {
public:
    Tdd(bddpp_manager* m, bdd f);
    ~Tdd();
    Tdd(Tdd const&) = delete;
    Tdd& operator=(Tdd const&) = delete;

    // Appends to primes the implicants found below this node (cube: the
    // literals chosen on the way down); an implicant replaces the first
    // earlier one that implies it. Returns the new count.
    int Bdd_implicants_loc(bdd cube, std::vector<bdd>& primes);
    // The prime implicants of the tree's function, in collection order.
    int Bdd_prime_implicants(std::vector<bdd>& primes);

    void Print_bdd_structure(std::ostream& out);
    void Print_bdd_structure_loc(std::ostream& out, int indent);

    bddpp_manager* manager;
    bdd top_var;  // inner node: its top variable; leaf: the constant
    std::unique_ptr<Tdd> then_tdd;
    std::unique_ptr<Tdd> else_tdd;
    std::unique_ptr<Tdd> dont_care_tdd;

private:
    bool is_leaf() const { return !then_tdd; }
    // Bdd_implicants_loc, charging the list's growth to `charge` when given.
    int Collect(bdd cube, std::vector<bdd>& primes, bdd_charge* charge);
};
