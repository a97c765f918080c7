/*
 * Builds and reads truth tables of up to max_vars variables, kept as bitsets indexed by
 * assignment, so tests can check decision diagrams by brute force. Tables come from one variable,
 * from a diagram read node by node, or from a cube's literals; function_of turns a table back into
 * a diagram as the OR of its minterms. prime_implicants walks all 3^n cubes and keeps those inside
 * f that no single widening keeps inside, and essential_implicants keeps each prime that covers a
 * minterm no other prime covers.
 */
#include "truth_table.h"

#include <string>

namespace truth {

// nvars must not exceed max_vars, or the shift goes past the Table's width.
unsigned assignments(int nvars) { return 1u << nvars; }

Table var_table(int i, int nvars) {
    Table t;
    // Example: var_table(1, 3) sets bits 2, 3, 6 and 7, the assignments whose bit 1 is set.
    for (unsigned m = 0; m < assignments(nvars); ++m) t[m] = ((m >> i) & 1u) != 0;
    return t;
}

Table all_ones(int nvars) {
    Table t;
    for (unsigned m = 0; m < assignments(nvars); ++m) t[m] = true;
    return t;
}

Table table_of(bdd const& f, int nvars) {
    Table t;
    for (unsigned m = 0; m < assignments(nvars); ++m) t[m] = value(f, m) == 1;
    return t;
}

Table cube_table(Cube const& c) {
    int const nvars = static_cast<int>(c.size());
    Table t = all_ones(nvars);
    for (int i = 0; i < nvars; ++i) {
        if (c[i] == 1)
            t &= var_table(i, nvars);
        else if (c[i] == 0)
            t &= ~var_table(i, nvars);
    }
    return t;
}

void declare(bddpp_manager& m, int nvars) {
    for (int k = 0; k < nvars; ++k) m.New_var_last("x" + std::to_string(k));
}

bdd function_of(bddpp_manager& m, Table const& t, int nvars) {
    bdd r = m.Bdd_zero();
    for (unsigned i = 0; i < assignments(nvars); ++i) {
        if (!t[i]) continue;
        bdd c = m.Bdd_one();
        for (int k = 0; k < nvars; ++k) {
            bdd x = m.Bdd_var_by_index(k);
            c = m.Bdd_and(c, ((i >> k) & 1u) ? x : m.Bdd_not(x));
        }
        r = m.Bdd_or(r, c);
    }
    return r;
}

Table random_table(std::mt19937& rng, int nvars) {
    Table t;
    for (unsigned i = 0; i < assignments(nvars); ++i) t[i] = (rng() & 1u) != 0;
    return t;
}

std::vector<Cube> prime_implicants(Table const& f, int nvars) {
    std::vector<Cube> primes;
    int total = 1;
    for (int i = 0; i < nvars; ++i) total *= 3;
    for (int code = 0; code < total; ++code) {
        Cube c(nvars);
        // The code is read in base 3, one digit per variable: with 2 variables, code 5 gives
        // digits 2 and 1, so x0 is absent and x1 positive.
        for (int i = 0, k = code; i < nvars; ++i, k /= 3) c[i] = k % 3;
        Table const ct = cube_table(c);
        // A cube is skipped when it reaches some assignment where f is 0.
        if ((ct & ~f).any() || ct.none()) continue;
        bool prime = true;
        for (int i = 0; i < nvars && prime; ++i) {
            if (c[i] == 2) continue;
            Cube wider = c;
            wider[i] = 2;
            // Prime when no single literal can be dropped with the cube still inside f; the loop
            // stops at the first widening that stays inside.
            prime = (cube_table(wider) & ~f).any();
        }
        if (prime) primes.push_back(c);
    }
    return primes;
}

std::vector<Cube> essential_implicants(std::vector<Cube> const& primes, Table const& f, int nvars) {
    std::vector<Cube> essential;
    for (std::size_t k = 0; k < primes.size(); ++k) {
        Table others;
        for (std::size_t q = 0; q < primes.size(); ++q)
            if (q != k) others |= cube_table(primes[q]);
        // Masking with all_ones keeps bits above 2^n out; with no primes nothing is pushed.
        if ((f & ~others & all_ones(nvars)).any()) essential.push_back(primes[k]);
    }
    return essential;
}

}  // namespace truth
