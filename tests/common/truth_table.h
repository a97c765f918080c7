// Truth tables as an independent oracle for the decision diagrams and
// everything built on them: a function is read by walking its nodes
// (value, table_of), functions are built from tables with the kernel's
// AND, OR and NOT only (function_of), and prime implicants are found by
// enumerating every cube.
#pragma once

#include <bitset>
#include <random>
#include <vector>

#include "bddpp.h"

namespace truth {

// Functions of at most this many variables.
constexpr int max_vars = 8;

// Bit i: the value under assignment i, bit k of i giving the variable at
// order index k (0 .. n-1). Bits of assignments beyond 2^n stay 0.
using Table = std::bitset<1u << max_vars>;
// One entry per variable: 1 positive, 0 negative, 2 absent.
using Cube = std::vector<int>;

// f's value (0 or 1) under the assignment, read off its nodes with no
// operation of the package.
inline int value(bdd const& f, unsigned assignment) {
    bdd_node* n = f.node();
    int link = f.link_type();
    while (!n->is_terminal()) {
        if ((assignment >> n->var_index()) & 1u) {
            n = n->then_node;
        } else {
            link *= n->else_link_type;
            n = n->else_node;
        }
    }
    return link == 1 ? 1 : 0;
}

// 2^nvars.
unsigned assignments(int nvars);
Table var_table(int i, int nvars);
Table all_ones(int nvars);
Table table_of(bdd const& f, int nvars);
Table cube_table(Cube const& c);

// A manager with variables x0 .. x(n-1) in that order.
void declare(bddpp_manager& m, int nvars);
// The OR of the minterms of the table over the first n variables.
bdd function_of(bddpp_manager& m, Table const& t, int nvars);
Table random_table(std::mt19937& rng, int nvars);

// Every prime implicant of f, found over all 3^n cubes.
std::vector<Cube> prime_implicants(Table const& f, int nvars);
// The primes that alone cover some minterm of f.
std::vector<Cube> essential_implicants(std::vector<Cube> const& primes, Table const& f, int nvars);

}  // namespace truth
