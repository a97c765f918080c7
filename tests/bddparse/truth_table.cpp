/*
 * Oracle truth tables are 256-bit sets, so they hold functions of at most 8 variables, bit m
 * giving the value under assignment m. A random condition is built by recursive descent through
 * expression, term and factor, and each step writes its text and computes its table together.
 * Diagrams are read through truth::value, and primes are found by brute force over every cube.
 */
#include "truth_table.h"

namespace bddtest {

namespace {

int assignments(int nvars)
{
    return 1 << nvars;
}

}  // namespace

table var_table(int i, int nvars)
{
    table t;
    for (int m = 0; m < assignments(nvars); ++m)
        t[m] = ((m >> i) & 1) != 0;
    return t;
}

table all_ones(int nvars)
{
    table t;
    for (int m = 0; m < assignments(nvars); ++m)
        t[m] = true;
    return t;
}

random_condition condition_generator::next(int depth)
{
    random_condition c = expression(depth);
    // Surrounding blanks are skipped by the lexer.
    if (pick(4) == 0)
        c.text = "  " + c.text;
    return c;
}

random_condition condition_generator::expression(int depth)
{
    int const nvars = static_cast<int>(names.size());
    random_condition r = term(depth);
    // At depth 0 no operator is added, which together with factor's choice ends the recursion.
    int const more = depth > 0 ? pick(3) : 0;
    for (int k = 0; k < more; ++k) {
        random_condition t = term(depth - 1);
        switch (pick(3)) {
        case 0:
            r.text += " " + spelling({"or", "OR", "+", "|"}) + " " + t.text;
            r.value |= t.value;
            break;
        case 1:
            r.text += " " + spelling({"xor", "XOR"}) + " " + t.text;
            r.value ^= t.value;
            break;
        default:
            r.text += " " + spelling({"xnor", "XNOR"}) + " " + t.text;
            // ~ flips all 256 bits; the mask clears the bits beyond 2^n so that tables stay
            // comparable.
            r.value = ~(r.value ^ t.value) & all_ones(nvars);
            break;
        }
    }
    return r;
}

random_condition condition_generator::term(int depth)
{
    random_condition r = factor(depth);
    int const more = depth > 0 ? pick(3) : 0;
    for (int k = 0; k < more; ++k) {
        random_condition f = factor(depth - 1);
        r.text += " " + spelling({"and", "AND", ".", "&"}) + " " + f.text;
        r.value &= f.value;
    }
    return r;
}

random_condition condition_generator::factor(int depth)
{
    int const nvars = static_cast<int>(names.size());
    // Depth 0 allows only choices 4 to 9, a constant or a variable, so no deeper level is started.
    int const choice = depth > 0 ? pick(10) : 4 + pick(6);
    if (choice < 2) {
        random_condition r = factor(depth - 1);
        r.text = spelling({"not", "NOT", "!", "~"}) + " " + r.text;
        r.value = ~r.value & all_ones(nvars);
        return r;
    }
    if (choice < 4) {
        random_condition r = expression(depth - 1);
        r.text = pick(2) ? "( " + r.text + " )" : "[ " + r.text + " ]";
        return r;
    }
    if (choice == 4)
        return {"0", table()};
    if (choice == 5)
        return {"1", all_ones(nvars)};
    int const v = pick(nvars);
    return {names[v], var_table(v, nvars)};
}

table truth_table(bdd const& f, int nvars)
{
    table t;
    for (int m = 0; m < assignments(nvars); ++m)
        t[m] = truth::value(f, static_cast<unsigned>(m)) == 1;
    return t;
}

table cube_table(cube const& c)
{
    int const nvars = static_cast<int>(c.size());
    table t = all_ones(nvars);
    for (int i = 0; i < nvars; ++i) {
        if (c[i] == 1)
            t &= var_table(i, nvars);
        else if (c[i] == 0)
            t &= ~var_table(i, nvars);
    }
    return t;
}

std::vector<cube> oracle_primes(table const& f, int nvars)
{
    std::vector<cube> primes;
    int total = 1;
    for (int i = 0; i < nvars; ++i)
        total *= 3;
    for (int code = 0; code < total; ++code) {
        cube c(nvars);
        for (int i = 0, k = code; i < nvars; ++i, k /= 3)
            c[i] = k % 3;
        table const ct = cube_table(c);
        // Only nonempty cubes that lie inside f are kept.
        if ((ct & ~f).any() || ct.none())
            continue;
        bool prime = true;
        // A cube is prime when dropping any one of its literals takes it outside f.
        for (int i = 0; i < nvars && prime; ++i) {
            if (c[i] == 2)
                continue;
            cube wider = c;
            wider[i] = 2;
            prime = (cube_table(wider) & ~f).any();
        }
        if (prime)
            primes.push_back(c);
    }
    return primes;
}

std::vector<cube> oracle_essential(std::vector<cube> const& primes, table const& f, int nvars)
{
    std::vector<cube> essential;
    for (std::size_t k = 0; k < primes.size(); ++k) {
        table others;
        for (std::size_t q = 0; q < primes.size(); ++q)
            if (q != k)
                others |= cube_table(primes[q]);
        // A prime is essential when some minterm of f lies in no other prime.
        if ((f & ~others & all_ones(nvars)).any())
            essential.push_back(primes[k]);
    }
    return essential;
}

}  // namespace bddtest
