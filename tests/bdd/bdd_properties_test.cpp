// Every operation checked against truth tables computed by the test
// itself, on seeded random functions of up to 8 variables.
#include <map>
#include <random>

#include "bdd_scratch.h"
#include "bdd_test_support.h"
#include "truth_table.h"

namespace {

using truth::Table;

// A diagram built by the manager paired with the truth table the test computed for it
// independently.
struct Fn {
    bdd f;
    Table t;
};

// Each seed draws its own variable count and insertion pattern, so the forty seeds cover different
// sizes and orders.
class RandomFunctions : public testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        rng.seed(GetParam());
        n = 1 + static_cast<int>(rng() % truth::max_vars);
        // Variables are declared in a random order of insertion so that
        // ids and order indices differ.
        for (int v = 0; v < n; ++v) {
            String const name = "v" + std::to_string(v);
            // The first variable must go last: New_var_before picks its place modulo the current
            // count, which is zero until a variable exists.
            if (v == 0 || rng() % 2)
                m.New_var_last(name);
            else
                m.New_var_before(static_cast<long>(rng() % m.Nb_bdd_vars()), name);
        }
    }

    // The tables over the n variables: the constant 1, a variable, and the
    // diagram itself read edge by edge.
    Table all() const { return truth::all_ones(n); }
    // Tables are over order indices: bit k of a minterm number is the value of the variable at
    // index k, matching Bdd_var_by_index.
    Table var_table(int index) const { return truth::var_table(index, n); }
    Table table_of(bdd const& f) const { return truth::table_of(f, n); }

    // Builds a random expression and its table in step. At depth 0 or below only a variable, a
    // constant, or a negation is drawn; above it the binary operators take six picks of nine, AND
    // and OR twice as often as XOR and implication. Pick 1 gives the constant one in one draw of
    // eight and otherwise starts again at depth 0.
    Fn random_function(int depth) {
        unsigned const pick = rng() % (depth <= 0 ? 3 : 9);
        if (pick == 0) {
            int const index = static_cast<int>(rng() % n);
            return {m.Bdd_var_by_index(index), var_table(index)};
        }
        if (pick == 1) return rng() % 8 ? random_function(0) : Fn{m.Bdd_one(), all()};
        if (pick == 2) {
            Fn const x = random_function(depth - 1);
            // Masking with all() clears the bits at and above 2^n that the plain complement would
            // set, keeping tables comparable.
            return {m.Bdd_not(x.f), all() & ~x.t};
        }
        Fn const x = random_function(depth - 1), y = random_function(depth - 1);
        switch (pick) {
            case 3:
            case 4: return {m.Bdd_and(x.f, y.f), x.t & y.t};
            case 5:
            case 6: return {m.Bdd_or(x.f, y.f), x.t | y.t};
            case 7: return {m.Bdd_xor(x.f, y.f), x.t ^ y.t};
            // Implication is computed as NOT x OR y.
            default: return {m.Bdd_implication(x.f, y.f), (all() & ~x.t) | y.t};
        }
    }

    // For each minterm i, j is i with the bit at index forced to value, so r is the restriction
    // spread back over n variables. With n = 2, index 0 and true, minterms 0 and 1 both read t[1],
    // and 2 and 3 read t[3].
    Table cofactor(Table const& t, int index, bool value) const {
        Table r;
        for (int i = 0; i < (1 << n); ++i) {
            int const j = value ? (i | 1 << index) : (i & ~(1 << index));
            if (t[j]) r.set(i);
        }
        return r;
    }

    // A function depends on a variable exactly when its two cofactors differ.
    bool depends(Table const& t, int index) const {
        return cofactor(t, index, true) != cofactor(t, index, false);
    }

    // Both constants count as cubes. Otherwise ones gathers the bits set in every true minterm and
    // zeros the bits clear in every one, and the table is a cube exactly when its true minterms
    // are those matching all these fixed bits. For t = {1, 3} with n = 2, ones = 1 and zeros keeps
    // no bit below n, so exactly 1 and 3 match.
    bool is_cube(Table const& t) const {
        if (t.none() || t == all()) return true;
        int ones = ~0, zeros = ~0;  // literals common to every minterm
        for (int i = 0; i < (1 << n); ++i)
            if (t[i]) {
                ones &= i;
                zeros &= ~i;
            }
        for (int i = 0; i < (1 << n); ++i)
            if (((i & ones) == ones && (~i & zeros) == zeros) != t[i]) return false;
        return true;
    }

    std::mt19937 rng;
    bddpp_manager m;
    int n = 0;
};

// Each round checks the builder itself first, then every operation, relation and predicate against
// table arithmetic on the same pair.
TEST_P(RandomFunctions, OperationsAgreeWithTruthTables) {
    Table const none, full = all();
    for (int round = 0; round < 25; ++round) {
        Fn const x = random_function(4), y = random_function(4);
        SCOPED_TRACE(round);
        ASSERT_EQ(table_of(x.f), x.t);
        ASSERT_EQ(table_of(y.f), y.t);
        EXPECT_EQ(table_of(m.Bdd_and(x.f, y.f)), x.t & y.t);
        EXPECT_EQ(table_of(m.Bdd_or(x.f, y.f)), x.t | y.t);
        EXPECT_EQ(table_of(m.Bdd_not(x.f)), full & ~x.t);
        EXPECT_EQ(table_of(m.Bdd_nand(x.f, y.f)), full & ~(x.t & y.t));
        EXPECT_EQ(table_of(m.Bdd_xor(x.f, y.f)), x.t ^ y.t);
        EXPECT_EQ(table_of(m.Bdd_xnor(x.f, y.f)), full & ~(x.t ^ y.t));
        EXPECT_EQ(table_of(m.Bdd_eq(x.f, y.f)), full & ~(x.t ^ y.t));
        EXPECT_EQ(table_of(m.Bdd_implication(x.f, y.f)), (full & ~x.t) | y.t);
        EXPECT_EQ(m.Bdd_equiv(x.f, y.f), x.t == y.t ? 1 : 0);
        EXPECT_EQ(m.Bdd_imply(x.f, y.f), (x.t & ~y.t).none() ? 1 : 0);
        EXPECT_EQ(m.Bdds_excl(x.f, y.f), (x.t & y.t).none() ? 1 : 0);
        EXPECT_EQ(m.Implies(x.f, y.f), (x.t & ~y.t).none());
        EXPECT_EQ(m.Disjoint(x.f, y.f), (x.t & y.t).none());
        EXPECT_EQ(m.Bdd_is_one_tautologic(x.f), x.t == full);
        EXPECT_EQ(m.Bdd_is_zero_tautologic(x.f), x.t == none);
        EXPECT_EQ(m.Bdd_is_tautology(x.f), x.t == full || x.t == none);
        EXPECT_EQ(m.Bdd_is_cube(x.f), is_cube(x.t));
        bool is_var = false, is_negvar = false;
        for (int k = 0; k < n; ++k) {
            is_var |= x.t == var_table(k);
            is_negvar |= x.t == (full & ~var_table(k));
        }
        EXPECT_EQ(m.Bdd_is_var(x.f), is_var);
        EXPECT_EQ(m.Bdd_is_negvar(x.f), is_negvar);

        std::set<long> support;
        for (int k = 0; k < n; ++k) {
            // Indices x does not depend on insert -1, removed after the loop, so support ends as
            // exactly the order indices x depends on.
            support.insert(depends(x.t, k) ? k : -1);
            EXPECT_EQ(m.Variable_awaited(x.f, k), depends(x.t, k) ? 1 : 0);
        }
        support.erase(-1);
        EXPECT_EQ(m.set_of_index_depend_on(x.f), support);
        if (!m.Bdd_is_tautology(x.f)) {
            long const top = m.Bdd_if_index(x.f);
            // The top of a non-constant diagram must be the smallest order index in its support.
            ASSERT_EQ(top, *support.begin());
            EXPECT_EQ(table_of(m.Bdd_if(x.f)), var_table(top));
            EXPECT_EQ(table_of(m.Bdd_then(x.f)), cofactor(x.t, top, true));
            EXPECT_EQ(table_of(m.Bdd_else(x.f)), cofactor(x.t, top, false));
        }
        EXPECT_EQ(m.Bdd_is_correct(x.f), 1);
    }
}

// Canonicity both ways: equal tables must give one handle, and distinct tables, compared pairwise,
// distinct handles.
TEST_P(RandomFunctions, EqualHandlesExactlyForEqualTables) {
    std::map<std::string, bdd> by_table;
    for (int round = 0; round < 150; ++round) {
        Fn const x = random_function(3);
        auto const [it, fresh] = by_table.emplace(x.t.to_string(), x.f);
        if (!fresh) {
            EXPECT_EQ(it->second, x.f) << "two handles for one function";
        }
    }
    for (auto i = by_table.begin(); i != by_table.end(); ++i)
        for (auto j = std::next(i); j != by_table.end(); ++j)
            EXPECT_NE(i->second, j->second) << "one handle for two functions";
}

// The functions made in a scratch scope go with it, their global ids too;
// what was made before stays, and the functions made after are as
// canonical as ever.
TEST_P(RandomFunctions, ScratchFunctionsGoWithTheirScope) {
    Fn const kept = random_function(3);
    // Bdd_total_size serves as the next global id, so seeing it restored shows the scope also
    // gives back the ids its functions took.
    std::size_t const held = m.Held_bytes(), nodes = m.node_map->size();
    long const next_id = m.Bdd_total_size();
    {
        // Everything made inside, including each OR with kept, belongs to the scope; kept was made
        // before it and must survive.
        bdd_scratch scratch(m);
        for (int round = 0; round < 20; ++round) {
            Fn const x = random_function(3);
            EXPECT_EQ(table_of(m.Bdd_or(x.f, kept.f)), x.t | kept.t);
        }
    }
    EXPECT_EQ(m.Held_bytes(), held);
    EXPECT_EQ(m.node_map->size(), nodes);
    EXPECT_EQ(m.Bdd_total_size(), next_id);
    EXPECT_EQ(table_of(kept.f), kept.t);
    std::map<std::string, bdd> by_table;
    // After the scope, new functions must still match their tables, pass the correctness check and
    // stay canonical.
    for (int round = 0; round < 100; ++round) {
        Fn const x = random_function(3);
        ASSERT_EQ(table_of(x.f), x.t);
        EXPECT_EQ(m.Bdd_is_correct(x.f), 1);
        auto const [it, fresh] = by_table.emplace(x.t.to_string(), x.f);
        if (!fresh) {
            EXPECT_EQ(it->second, x.f) << "two handles for one function";
        }
    }
}

// Seeds 1 through 40; the end of the range is excluded.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomFunctions, testing::Range(1u, 41u));

}  // namespace
