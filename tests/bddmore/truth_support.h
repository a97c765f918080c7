// Truth tables as an independent oracle: a function is read by walking its
// nodes (truth::value), and random functions are built from random tables
// with the kernel's AND, OR and NOT only.
#pragma once

#include <random>
#include <vector>

#include "bdd_fixtures.h"

namespace truth {

// Entry i: the value under assignment i, bit k of i giving the variable
// at order index k (0 .. n-1).
using Table = std::vector<int>;

Table table_of(bdd const& f, int n);

// The OR of the minterms of the table over the first n variables.
bdd function_of(bddpp_manager& m, Table const& t, int n);
Table random_table(std::mt19937& rng, int n);

// A manager with variables x0 .. x(n-1) in that order.
void declare(bddpp_manager& m, int n);

}  // namespace truth
