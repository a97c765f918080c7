// Property tests over seeded random conditions of up to 8 variables, each
// checked against a truth table computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "random_condition.h"

namespace {

using namespace truth;

struct declared_manager {
    explicit declared_manager(int nvars) {
        char const* const all[] = {"a", "b", "c_1", "d@x", "e", "f", "g", "h"};
        for (int i = 0; i < nvars; ++i) {
            names.push_back(all[i]);
            m.New_var_last(all[i]);
        }
    }
    bddpp_manager m;
    std::vector<String> names;
};

// Gives the literal vector of a cube, so that BDD products can be compared with the cubes computed
// from truth tables.
Cube literals_of(bddpp_manager& m, bdd const& p) {
    std::vector<int> l;
    m.Bdd_to_literals(p, l);
    return l;
}

// Same cubes, whatever the order.
bool same_cubes(std::vector<Cube> a, std::vector<Cube> b) {
    // Declares the first nvars names of the fixed list in order and keeps them in the same order,
    // so the generator's names and the manager's variables line up; nvars above 8 would read past
    // the list.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

class CoverProperties : public ::testing::TestWithParam<int> {};

TEST_P(CoverProperties, ParseCoverAndPrintAgreeWithTruthTables) {
    // Parameters 0 to 23 give 1 to 8 variables, each count three times; for example, parameter 9
    // gives 1 + 9 % 8 = 2 variables.
    int const nvars = 1 + GetParam() % 8;
    declared_manager dm(nvars);
    bddpp_manager& m = dm.m;
    // The seed depends only on the parameter, so a failing instance repeats the same conditions.
    condition_generator gen(1000u + static_cast<unsigned>(GetParam()), dm.names);
    Table const ones = all_ones(nvars);

    for (int round = 0; round < 12; ++round) {
        random_condition const c = gen.next(3);
        SCOPED_TRACE(c.text);
        int err = -1;
        // The parse must succeed, and its function must match the table the generator computed for
        // the same text.
        bdd const f = m.Parse_expression(c.text, &err);
        ASSERT_EQ(err, 0);
        ASSERT_EQ(table_of(f, nvars), c.value);

        std::vector<Cube> const primes = prime_implicants(c.value, nvars);
        std::vector<bdd> found;
        m.Bdd_prime_implicants(f, found);
        // A tautology's single prime is the constant 1 itself, which Bdd_to_literals refuses by
        // ending the process, so it is compared as a BDD and not as a cube.
        if (m.Bdd_is_tautology(f)) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0], f);
        } else {
            std::vector<Cube> found_cubes;
            for (bdd const& p : found) found_cubes.push_back(literals_of(m, p));
            EXPECT_TRUE(same_cubes(found_cubes, primes));
        }

        // Method 4 is outside the known methods, and the disjointness check below expects it to
        // behave like method 0.
        for (int method = 0; method <= 4; ++method) {
            SCOPED_TRACE(method);
            std::vector<bdd> products;
            int const n = m.Bdd_sop(f, products, method);
            ASSERT_EQ(n, static_cast<int>(products.size()));
            Table covered;
            for (bdd const& p : products) {
                // Every product must be a cube, and the OR of their tables must give back exactly
                // the function.
                ASSERT_TRUE(m.Bdd_is_cube(p));
                covered |= table_of(p, nvars);
            }
            EXPECT_EQ(covered, c.value);

            if (method == 0 || method == 3 || method == 4) {
                // Disjoint cubes (method 3 and unknown methods give method 0's).
                for (int k = 0; k < n; ++k)
                    for (int q = k + 1; q < n; ++q)
                        EXPECT_TRUE(
                            (table_of(products[k], nvars) & table_of(products[q], nvars)).none());
            }
            // Constant functions are left out of the prime checks, since their covers hold
            // constants and not cubes of literals.
            bool const constant = c.value.none() || c.value == ones;
            if ((method == 1 || method == 2) && !constant) {
                for (int k = 0; k < n; ++k) {
                    Cube const pk = literals_of(m, products[k]);
                    // For methods 1 and 2, each product must be a prime; method 1 must also be
                    // irredundant, so dropping any one product must lose some minterm.
                    EXPECT_NE(std::find(primes.begin(), primes.end(), pk), primes.end())
                        << "not prime";
                    Table others;
                    for (int q = 0; q < n; ++q)
                        if (q != k) others |= table_of(products[q], nvars);
                    if (method == 1) {
                        EXPECT_NE(others, c.value) << "redundant product";
                    }
                }
            }
            if (method == 2 && !constant) {
                // Method 2 must list the essential primes first; ASSERT_GE keeps the indexing
                // below inside the products.
                std::vector<Cube> const essential = essential_implicants(primes, c.value, nvars);
                ASSERT_GE(products.size(), essential.size());
                std::vector<Cube> first;
                for (std::size_t k = 0; k < essential.size(); ++k)
                    first.push_back(literals_of(m, products[k]));
                EXPECT_TRUE(same_cubes(first, essential));
            }

            // The separators are spellings the parser accepts, so the printed cover must parse
            // back to the same function.
            String const text = m.Print_sop_to_String(" or ", " and ", "not ", "", f, method);
            int back_err = -1;
            EXPECT_EQ(m.Parse_expression(text, &back_err), f) << text;
            EXPECT_EQ(back_err, 0);
        }
    }
}

// 24 seeds, which give three instances for each variable count.
INSTANTIATE_TEST_SUITE_P(Seeds, CoverProperties, ::testing::Range(0, 24));

}  // namespace
