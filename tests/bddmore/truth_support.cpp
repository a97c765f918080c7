/*
 * Converts between truth tables and decision diagrams over the first n variables in order. A table
 * is read entry by entry through value, a function is rebuilt as the OR of one full minterm per
 * true entry, and a random table gets one random bit per entry.
 */
#include "truth_support.h"

#include <string>

namespace truth {

Table table_of(bdd const& f, int n)
{
    Table t(1u << n);
    for (unsigned i = 0; i < t.size(); ++i) t[i] = value(f, i);
    return t;
}

bdd function_of(bddpp_manager& m, Table const& t, int n)
{
    bdd r = m.Bdd_zero();
    for (unsigned i = 0; i < t.size(); ++i) {
        if (!t[i]) continue;
        bdd c = m.Bdd_one();
        for (int k = 0; k < n; ++k) {
            bdd x = m.Bdd_var_by_index(k);
            c = m.Bdd_and(c, ((i >> k) & 1u) ? x : m.Bdd_not(x));
        }
        r = m.Bdd_or(r, c);
    }
    return r;
}

Table random_table(std::mt19937& rng, int n)
{
    Table t(1u << n);
    for (int& v : t) v = static_cast<int>(rng() & 1u);
    return t;
}

void declare(bddpp_manager& m, int n)
{
    for (int k = 0; k < n; ++k) m.New_var_last("x" + std::to_string(k));
}

}  // namespace truth
