// Independent oracles for the condition parser and the covers: random
// condition texts with their truth tables computed here, the truth table
// of a decision diagram read off its nodes, and prime implicants found by
// enumerating every cube.
#pragma once

#include <bitset>
#include <random>
#include <vector>

#include "bdd_fixtures.h"

namespace bddtest {

// Bit m: the value under assignment m (bit i of m is variable i).
using table = std::bitset<256>;
// One entry per variable: 1 positive, 0 negative, 2 absent.
using cube = std::vector<int>;

struct random_condition {
    String text;
    table value;
};

// Conditions over the variables vars[0..n-1] (declared in that order),
// written with every spelling of the operators, following the grammar's
// precedence and left grouping.
class condition_generator {
public:
    condition_generator(unsigned seed, std::vector<String> vars) : rng(seed), names(std::move(vars)) {}
    random_condition next(int depth);

private:
    random_condition expression(int depth);
    random_condition term(int depth);
    random_condition factor(int depth);
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    String spelling(std::vector<char const*> const& forms) { return forms[pick(static_cast<int>(forms.size()))]; }

    std::mt19937 rng;
    std::vector<String> names;
};

table var_table(int i, int nvars);
table all_ones(int nvars);
// Evaluates f on every assignment by walking its nodes (bit i of an
// assignment: the variable at order index i).
table truth_table(bdd const& f, int nvars);
table cube_table(cube const& c);
// Every prime implicant of f, found over all 3^n cubes.
std::vector<cube> oracle_primes(table const& f, int nvars);
// The primes that alone cover some minterm of f.
std::vector<cube> oracle_essential(std::vector<cube> const& primes, table const& f, int nvars);

}  // namespace bddtest
