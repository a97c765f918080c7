// Further operations on functions: truth-table properties over seeded
// random functions, then the cases that matter one by one.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

#include "bddpp.h"
#include "truth_table.h"

namespace {

// Five variables give 32 assignments per truth table; kRounds is how many random functions each
// property test draws.
constexpr int kVars = 5;
constexpr int kRounds = 40;

// Each test gets a fresh fixture, so m is new and rng restarts from the same seed. Every run then
// sees the same sequence of random functions, and a failure can be repeated.
class RandomFunctions : public ::testing::Test {
protected:
    // Declares the kVars variables before any random function is drawn.
    void SetUp() override { truth::declare(m, kVars); }
    bdd random() { return truth::function_of(m, truth::random_table(rng, kVars), kVars); }
    // The value of f under assignment i with bit j forced to b.
    static int with_bit(bdd const& f, unsigned i, int j, int b) {
        // Example: i = 0b10110, j = 1, b = 0 reads f at 0b10100; with b = 1 it reads f at 0b10110
        // unchanged.
        return truth::value(f, b ? (i | (1u << j)) : (i & ~(1u << j)));
    }
    bddpp_manager m;
    std::mt19937 rng{20240611};
};

// The three-handle ite is checked point by point on all 32 assignments. The link-and-index form is
// then checked against ite over the variable or its negation.
TEST_F(RandomFunctions, IteChoosesPointwise) {
    for (int r = 0; r < kRounds; ++r) {
        bdd f = random(), g = random(), h = random();
        bdd ite = m.Bdd_ite(f, g, h);
        for (unsigned i = 0; i < (1u << kVars); ++i)
            ASSERT_EQ(truth::value(ite, i),
                      truth::value(f, i) ? truth::value(g, i) : truth::value(h, i));
        // Odd rounds use link 1, which selects x; even rounds use -1, which selects NOT x. The
        // index cycles through 0 to 4.
        int link = r % 2 ? 1 : -1;
        long index = r % kVars;
        bdd by_index = m.Bdd_ite(link, index, g, h);
        bdd x = m.Bdd_var_by_index(index);
        EXPECT_EQ(by_index, m.Bdd_ite(link == 1 ? x : m.Bdd_not(x), g, h));
    }
}

// Composing with variable j must read f with bit j replaced by g's value at the same assignment.
// Round r substitutes variable r mod 5.
TEST_F(RandomFunctions, ComposeSubstitutesTheFunction) {
    for (int r = 0; r < kRounds; ++r) {
        bdd f = random(), g = random();
        int j = r % kVars;
        bdd c = m.Bdd_compose(f, m.Bdd_var_by_index(j), g);
        for (unsigned i = 0; i < (1u << kVars); ++i)
            ASSERT_EQ(truth::value(c, i), with_bit(f, i, j, truth::value(g, i))) << "round " << r;
    }
}

// Entry k names the bit of i that feeds variable k, and the reference reads -1 as a set bit. Maps
// need not be one to one, as {0, 0, 1, 1, 2} and {3, 3, 3, 3, 3} show. Every position reads the
// same i, so the renaming happens all at once.
TEST_F(RandomFunctions, ReplaceVarsRenamesSimultaneously) {
    std::vector<std::vector<long>> maps = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {1, 2, 3, 4, 0},
                                           {0, 0, 1, 1, 2}, {3, 3, 3, 3, 3}, {2, -1, 0, -1, 4}};
    for (int r = 0; r < kRounds; ++r) {
        std::vector<long> const& map = maps[r % maps.size()];
        bdd f = random();
        bdd renamed = m.Bdd_replace_vars(f, map.data());
        for (unsigned i = 0; i < (1u << kVars); ++i) {
            unsigned a = 0;
            for (int k = 0; k < kVars; ++k)
                if (map[k] == -1 || ((i >> map[k]) & 1u)) a |= 1u << k;
            ASSERT_EQ(truth::value(renamed, i), truth::value(f, a)) << "round " << r;
        }
    }
}

// Quantifying over x_j or over NOT x_j must give the same result, so only the variable counts, not
// the sign of the literal. The result must equal f with bit j at 0 AND f with bit j at 1.
TEST_F(RandomFunctions, ForallAndKeepFirstVariablesQuantify) {
    for (int r = 0; r < kRounds; ++r) {
        bdd f = random();
        int j = r % kVars;
        bdd all = m.Bdd_forall(f, m.Bdd_var_by_index(j));
        bdd all_neg = m.Bdd_forall(f, m.Bdd_not(m.Bdd_var_by_index(j)));
        EXPECT_EQ(all, all_neg);
        // n runs from 0 to 5. The expected value ORs f over every setting of the bits from n up,
        // with the low n bits of i kept. For n = 5 the only step is high = 0, so kept equals f.
        // For n = 0 the result is 1 exactly when f is 1 somewhere.
        long n = r % (kVars + 1);
        bdd kept = m.Bdd_keep_first_variables(f, n);
        for (unsigned i = 0; i < (1u << kVars); ++i) {
            ASSERT_EQ(truth::value(all, i), with_bit(f, i, j, 0) && with_bit(f, i, j, 1));
            // Example: n = 2 and i = 0b10110 keep low = 0b10, and high steps through 0, 4, 8 up to
            // 28.
            unsigned low = i & ((1u << n) - 1u);
            int any = 0;
            for (unsigned high = 0; high < (1u << kVars); high += (1u << n))
                any |= truth::value(f, low | high);
            ASSERT_EQ(truth::value(kept, i), any) << "n " << n;
        }
    }
}

// The care set is f OR c. Since c excludes f, each simplifier's result must be 1 on f's ones and 0
// on c, and it may be anything elsewhere.
TEST_F(RandomFunctions, SimplificationsAgreeWithFWhereTheCareSetHolds) {
    using Simplifier = std::function<bdd(bdd, bdd)>;
    std::vector<std::pair<char const*, Simplifier>> simplifiers = {
        {"simplify", [&](bdd f, bdd c) { return m.Bdd_simplify(f, c); }},
        {"simplify2", [&](bdd f, bdd c) { return m.Bdd_simplify2(f, c); }},
        {"simplify3", [&](bdd f, bdd c) { return m.Bdd_simplify3(f, c, 0); }},
    };
    for (int r = 0; r < kRounds; ++r) {
        bdd f = random();
        bdd c = m.Bdd_and(random(), m.Bdd_not(f));  // must stay disjoint from f
        for (auto const& [name, simplify] : simplifiers) {
            bdd s = simplify(f, c);
            for (unsigned i = 0; i < (1u << kVars); ++i) {
                bool care = truth::value(f, i) || truth::value(c, i);
                if (!care) continue;
                ASSERT_EQ(truth::value(s, i), truth::value(f, i)) << name << " round " << r;
            }
        }
    }
}

// The expected values come from the truth table. Variable_true_awaited(f, j) is 1 exactly when f
// depends on variable j and can be 1 with j set. The false version is the same with j cleared.
TEST_F(RandomFunctions, AwaitedVariablesFollowTheTruthTable) {
    for (int r = 0; r < kRounds; ++r) {
        bdd f = random();
        int j = r % kVars;
        bool depends = false, sat_true = false, sat_false = false;
        for (unsigned i = 0; i < (1u << kVars); ++i) {
            depends |= with_bit(f, i, j, 0) != with_bit(f, i, j, 1);
            sat_true |= with_bit(f, i, j, 1) == 1;
            sat_false |= with_bit(f, i, j, 0) == 1;
        }
        EXPECT_EQ(m.Variable_true_awaited(f, j), depends && sat_true ? 1 : 0);
        EXPECT_EQ(m.Variable_false_awaited(f, j), depends && sat_false ? 1 : 0);
    }
}

// An id is a 16-bit truth table over four variables. Bdd_function_by_id and Id_function_by_bdd
// must invert each other for all 65536 ids.
TEST(FunctionIds, RoundTripOverEveryFunctionOfFourVariables) {
    bddpp_manager m;
    truth::declare(m, 4);
    bdd v[4] = {m.Bdd_var_by_index(0), m.Bdd_var_by_index(1), m.Bdd_var_by_index(2),
                m.Bdd_var_by_index(3)};
    for (unsigned long id = 0; id < 65536; ++id) {
        bdd f = m.Bdd_function_by_id(id, 4, v);
        ASSERT_EQ(static_cast<unsigned long>(m.Id_function_by_bdd(f, 4, v)), id);
        // Spot checks ids 0, 4099, 8198 and so on, 16 ids in all. Bit i of the id must equal f's
        // value at assignment i.
        if (id % 4099 == 0) {
            truth::Table t = truth::table_of(f, 4);
            for (unsigned i = 0; i < 16; ++i) ASSERT_EQ(t[i], static_cast<int>((id >> i) & 1u));
        }
    }
}

// ---- cases ----

class Cases : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so m exists before x, y and z are created at
    // indices 0, 1 and 2.
    bddpp_manager m;
    bdd x = m.New_var_last("x");
    bdd y = m.New_var_last("y");
    bdd z = m.New_var_last("z");
    bdd one = m.Bdd_one(), zero = m.Bdd_zero();
    bdd AND(bdd a, bdd b) { return m.Bdd_and(a, b); }
    bdd OR(bdd a, bdd b) { return m.Bdd_or(a, b); }
    bdd NOT(bdd a) { return m.Bdd_not(a); }
};

// Worked cases: compose(x AND y, y, NOT x) gives x AND NOT x = 0. ite(-1, 0, y, z) uses NOT x as
// the selector. The swap map turns x AND NOT y into y AND NOT x. simplify3's result x OR z is 1
// wherever x AND y or z holds, and 0 wherever NOT x AND NOT z holds.
TEST_F(Cases, ResultsOfTheOperations) {
    long swap[] = {1, 0, 2};
    long same[] = {0, 1, 2};
    struct Case {
        char const* what;
        bdd got, expected;
    } cases[] = {
        {"ite(1, g, h) = g", m.Bdd_ite(one, y, z), y},
        {"ite(0, g, h) = h", m.Bdd_ite(zero, y, z), z},
        {"ite(-1, 0, a, b)", m.Bdd_ite(-1, 0, y, z), OR(AND(NOT(x), y), AND(x, z))},
        {"ite(+1, -1, a, b) takes the constant 1", m.Bdd_ite(1, -1, y, z), y},
        {"nor", m.Bdd_nor(x, y), AND(NOT(x), NOT(y))},
        {"compose(x and y, y, not x)", m.Bdd_compose(AND(x, y), y, NOT(x)), zero},
        {"compose of a constant", m.Bdd_compose(one, y, x), one},
        {"identity map", m.Bdd_replace_vars(OR(x, AND(y, z)), same), OR(x, AND(y, z))},
        {"swap map", m.Bdd_replace_vars(AND(x, NOT(y)), swap), AND(y, NOT(x))},
        {"map of a constant", m.Bdd_replace_vars(zero, swap), zero},
        {"keep 1 of x and y", m.Bdd_keep_first_variables(AND(x, y), 1), x},
        {"keep 0", m.Bdd_keep_first_variables(AND(x, NOT(y)), 0), one},
        {"keep of 0", m.Bdd_keep_first_variables(zero, 0), zero},
        {"forall(x or y, x)", m.Bdd_forall(OR(x, y), x), y},
        {"forall over a non-literal", m.Bdd_forall(OR(x, z), AND(x, y)), OR(x, z)},
        {"forall over an absent variable", m.Bdd_forall(x, z), x},
        {"simplify(x and y, not x)", m.Bdd_simplify(AND(x, y), NOT(x)), x},
        {"simplify of a constant", m.Bdd_simplify(zero, x), zero},
        {"simplify2 with ids equal to indices", m.Bdd_simplify2(AND(x, y), NOT(x)), AND(x, y)},
        {"simplify3(x and y or z, not x and not z)",
         m.Bdd_simplify3(OR(AND(x, y), z), AND(NOT(x), NOT(z)), 7), OR(x, z)},
        {"simplify3 of 0", m.Bdd_simplify3(zero, x, 0), zero},
    };
    for (auto const& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// For f = x AND NOT y, y must be false for f to hold, so only false_awaited is 1 at index 1. f
// does not depend on z at index 2. Indices 3 and -1 lie outside the three variables and give 0.
TEST_F(Cases, AwaitedAndIds) {
    bdd f = AND(x, NOT(y));
    EXPECT_EQ(m.Variable_true_awaited(f, 1), 0);
    EXPECT_EQ(m.Variable_false_awaited(f, 1), 1);
    EXPECT_EQ(m.Variable_true_awaited(f, 2), 0);
    EXPECT_EQ(m.Variable_false_awaited(f, 2), 0);
    EXPECT_EQ(m.Variable_true_awaited(f, 3), 0);
    EXPECT_EQ(m.Variable_true_awaited(f, -1), 0);

    // With v = {x, y}, assignment 3 has both set, so AND(x, y) has only bit 3 set: id 8.
    bdd v[2] = {x, y};
    EXPECT_EQ(m.Id_function_by_bdd(AND(x, y), 2, v), 8);
    EXPECT_EQ(m.Bdd_function_by_id(8, 2, v), AND(x, y));
    EXPECT_EQ(m.Bdd_function_by_id(0, 2, v), zero);
    // Bit 5 lies beyond the four assignments of two variables. The expected result equals the
    // function whose only set bit is bit 1, assignment x = 1, y = 0.
    EXPECT_EQ(m.Bdd_function_by_id(1ul << 5, 2, v), AND(x, NOT(y))) << "position 5 reads as 1";
    EXPECT_EQ(m.Id_function_by_bdd(one, 0, v), 1);
    EXPECT_EQ(m.Id_function_by_bdd(x, 0, v), 0);
}

// Each bad call must write exactly one line to stderr and return the expected handle. Compose by
// the literal NOT y is refused and gives 0. Id_function_by_bdd with 5 or -1 variables reports the
// count and gives 0.
TEST_F(Cases, BadArgumentsAreReported) {
    struct Case {
        char const* what;
        std::function<bdd()> call;
        bdd expected;
        char const* message;
    } cases[] = {
        {"compose by a negated variable", [&] { return m.Bdd_compose(x, NOT(y), z); }, zero,
         "Warning in bddpp_manager::Bdd_compose(): second parametre is not a variable!\n"},
        {"id of five variables",
         [&] {
             bdd v[5] = {x, y, z, x, y};
             // The numeric id is turned into zero or one so that every case fits the same
             // bdd-returning call type.
             return m.Id_function_by_bdd(x, 5, v) == 0 ? zero : one;
         },
         zero,
         "In bddpp_manager::Id_function_by_bdd(): number of variables (5) too big! avorted ...\n"},
        {"id of -1 variables",
         [&] { return m.Id_function_by_bdd(x, -1, nullptr) == 0 ? zero : one; }, zero,
         "In bddpp_manager::Id_function_by_bdd(): number of variables (-1) too big! avorted ...\n"},
        {"the variable swap stays a placeholder",
         [&] { return m.Bdd_swap_vars(AND(x, NOT(y)), x, y); }, zero,
         "bddpp_manager::Bdd_swap_vars(bdd f) A FAIRE\n"},
    };
    // Stderr is captured around just one call per case, so each message is checked against its own
    // case.
    for (auto const& c : cases) {
        ::testing::internal::CaptureStderr();
        bdd got = c.call();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message) << c.what;
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// Node creation order shows in global ids: the then part of a recursion
// is built before its else part, and the simplification against a care
// set enlarges every prime before it ORs any of them, so its result is the
// last node made. Each case runs in a fresh manager over a .. f and gives
// two global ids: the first must be below the second, or equal to it.
TEST(CreationOrder, ThenPartsComeFirst) {
    // Each case builds a fresh Vars, so global ids start from the same point and the pairs can be
    // compared.
    struct Vars {
        bddpp_manager m;
        bdd v[6];
        Vars() {
            char const* names[] = {"a", "b", "c", "d", "e", "f"};
            for (int i = 0; i < 6; ++i) v[i] = m.New_var_last(names[i]);
        }
        bdd AND(bdd p, bdd q) { return m.Bdd_and(p, q); }
        bdd OR(bdd p, bdd q) { return m.Bdd_or(p, q); }
        bdd NOT(bdd p) { return m.Bdd_not(p); }
        // A function asked for again returns the node made earlier, so its id shows when an
        // operation first built it.
        long id(bdd const& p) { return p.node()->global_id; }
    };
    struct Case {
        char const* what;
        std::function<std::pair<long, long>(Vars&)> run;
        bool equal;
    } cases[] = {
        {"replace_vars renames the then cofactor first",
         [](Vars& w) {
             // The map sends a, b, c to d, e, f. The then cofactor b AND c becomes e AND f, and
             // the else cofactor b OR c becomes e OR f.
             long map[] = {3, 4, 5, 3, 4, 5};
             w.m.Bdd_replace_vars(w.m.Bdd_ite(w.v[0], w.AND(w.v[1], w.v[2]), w.OR(w.v[1], w.v[2])),
                                  map);
             return std::make_pair(w.id(w.AND(w.v[4], w.v[5])), w.id(w.OR(w.v[4], w.v[5])));
         },
         false},
        {"keep_first_variables projects the then cofactor first",
         [](Vars& w) {
             // Keeping a, b, c turns the then cofactor b AND c AND f into b AND c. The else
             // cofactor (b AND d) OR c becomes b OR c once d is removed.
             bdd f = w.m.Bdd_ite(w.v[0], w.AND(w.v[1], w.AND(w.v[2], w.v[5])),
                                 w.OR(w.AND(w.v[1], w.v[3]), w.v[2]));
             w.m.Bdd_keep_first_variables(f, 3);
             return std::make_pair(w.id(w.AND(w.v[1], w.v[2])), w.id(w.OR(w.v[1], w.v[2])));
         },
         false},
        {"forall restricts by the positive literal first",
         [](Vars& w) {
             // Restricting to b = 1 gives ite(a, c, e) and to b = 0 gives ite(a, d, f); the case
             // checks that the positive one is made first.
             bdd f = w.m.Bdd_ite(w.v[0], w.m.Bdd_ite(w.v[1], w.v[2], w.v[3]),
                                 w.m.Bdd_ite(w.v[1], w.v[4], w.v[5]));
             w.m.Bdd_forall(f, w.v[1]);
             return std::make_pair(w.id(w.m.Bdd_ite(w.v[0], w.v[2], w.v[4])),
                                   w.id(w.m.Bdd_ite(w.v[0], w.v[3], w.v[5])));
         },
         false},
        {"ite builds f AND g before NOT f AND h",
         [](Vars& w) {
             // The two products are requested only after ite has run, so their ids are the ones
             // ite gave them.
             w.m.Bdd_ite(w.v[0], w.v[1], w.v[2]);
             bdd const then_product = w.AND(w.v[0], w.v[1]);
             bdd const else_product = w.AND(w.NOT(w.v[0]), w.v[2]);
             return std::make_pair(w.id(then_product), w.id(else_product));
         },
         false},
        {"compose substitutes into the then cofactor first",
         [](Vars& w) {
             // Substituting c for d turns the then cofactor into b AND c and the else cofactor
             // into b OR c.
             bdd const then_part = w.AND(w.v[1], w.v[3]);
             bdd const else_part = w.OR(w.v[1], w.v[3]);
             w.m.Bdd_compose(w.m.Bdd_ite(w.v[0], then_part, else_part), w.v[3], w.v[2]);
             bdd const then_result = w.AND(w.v[1], w.v[2]);
             bdd const else_result = w.OR(w.v[1], w.v[2]);
             return std::make_pair(w.id(then_result), w.id(else_result));
         },
         false},
        {"simplify3 ORs the primes after enlarging all of them",
         [](Vars& w) {
             bdd f = w.OR(w.OR(w.AND(w.v[0], w.AND(w.v[1], w.v[2])), w.AND(w.v[3], w.v[4])),
                          w.AND(w.NOT(w.v[0]), w.v[5]));
             bdd r = w.m.Bdd_simplify3(f, w.AND(w.NOT(w.v[1]), w.NOT(w.v[3])), 0);
             // next_global_id - 1 is the last id handed out, so equality means r is the newest
             // node.
             return std::make_pair(w.id(r), w.m.next_global_id - 1);
         },
         true},
    };
    for (auto const& c : cases) {
        Vars w;
        auto const [earlier, later] = c.run(w);
        // The equal flag picks between equality and strict order for the pair.
        if (c.equal)
            EXPECT_EQ(earlier, later) << c.what;
        else
            EXPECT_LT(earlier, later) << c.what;
    }
}

// Index 3 names no variable among the three, and the map entry 7 is out of range. Each ends the
// process with status 1.
TEST_F(Cases, BadIndexStopsTheProcess) {
    EXPECT_EXIT(m.Bdd_ite(1, 3, x, y), ::testing::ExitedWithCode(1),
                "ERROR: abnormal index in bddpp_manager::Bdd_ite\\(\\)");
    long map[] = {0, 7, 2};
    EXPECT_EXIT(m.Bdd_replace_vars(AND(x, y), map), ::testing::ExitedWithCode(1), "out of range");
}

}  // namespace
