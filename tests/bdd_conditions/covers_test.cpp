// Prime implicants, covers and cube utilities on small known functions.
#include <gtest/gtest.h>

#include <sstream>

#include "bdd_fixtures.h"

namespace {

// The consensus function has three primes: ab and !a c, which each cover a minterm no other prime
// covers, and bc, which those two already cover.
class Covers : public AbcManager {
protected:
    Covers() {
        consensus =
            m.Bdd_or(m.Bdd_or(m.Bdd_and(a, b), m.Bdd_and(m.Bdd_not(a), c)), m.Bdd_and(b, c));
    }

    // This helper also checks that the returned count equals the number of products written.
    std::vector<bdd> sop(bdd f, int method) {
        std::vector<bdd> products;
        int const n = m.Bdd_sop(f, products, method);
        EXPECT_EQ(n, static_cast<int>(products.size()));
        return products;
    }

    std::vector<int> literals(bdd f) {
        std::vector<int> l;
        m.Bdd_to_literals(f, l);
        return l;
    }

    bdd consensus;  // (a AND b) OR (NOT a AND c) OR (b AND c)
};

TEST_F(Covers, PrimeImplicantsAndTheirEssentialSplit) {
    std::vector<bdd> primes;
    // For a OR b, the primes a and b come back in that order, and the count is 2.
    EXPECT_EQ(m.Bdd_prime_implicants(m.Bdd_or(a, b), primes), 2);
    EXPECT_EQ(primes, (std::vector<bdd>{a, b}));

    bdd const ab = m.Bdd_and(a, b);
    bdd const nac = m.Bdd_and(m.Bdd_not(a), c);
    bdd const bc = m.Bdd_and(b, c);
    m.Bdd_prime_implicants(consensus, primes);
    EXPECT_EQ(primes, (std::vector<bdd>{ab, nac, bc}));

    std::vector<bdd> essential, redundant;
    // ab alone covers a=1, b=1, c=0, and !a c alone covers a=0, b=0, c=1; bc covers nothing on its
    // own, so it lands in the redundant list.
    m.Bdd_essential_implicants(consensus, essential, redundant);
    EXPECT_EQ(essential, (std::vector<bdd>{ab, nac}));
    EXPECT_EQ(redundant, (std::vector<bdd>{bc}));

    // Each constant gives exactly one prime, the constant itself, and 0 is included.
    EXPECT_EQ(m.Bdd_prime_implicants(m.Bdd_one(), primes), 1);
    EXPECT_EQ(primes, (std::vector<bdd>{m.Bdd_one()}));
    EXPECT_EQ(m.Bdd_prime_implicants(m.Bdd_zero(), primes), 1);
    EXPECT_EQ(primes, (std::vector<bdd>{m.Bdd_zero()}));
}

TEST_F(Covers, EachMethodOnKnownFunctions) {
    bdd const na_b = m.Bdd_and(m.Bdd_not(a), b);
    struct cover_case {
        char const* what;
        bdd f;
        int method;
        std::vector<bdd> products;
    } const cases[] = {
        {"method 2 leaves out the redundant prime",
         consensus,
         2,
         {m.Bdd_and(a, b), m.Bdd_and(m.Bdd_not(a), c)}},
        {"method 2 on 1", m.Bdd_one(), 2, {m.Bdd_one()}},
        {"method 2 on 0", m.Bdd_zero(), 2, {}},
        {"method 2 on a", a, 2, {a}},
        {"method 0 gives disjoint cubes", m.Bdd_or(a, b), 0, {a, na_b}},
        {"method 0 on 1", m.Bdd_one(), 0, {m.Bdd_one()}},
        {"method 0 on 0", m.Bdd_zero(), 0, {}},
        {"method 1 expands", m.Bdd_or(a, b), 1, {a, b}},
        {"method 1 on 0", m.Bdd_zero(), 1, {m.Bdd_zero()}},
        {"method 3 is method 0", m.Bdd_or(a, b), 3, {a, na_b}},
        {"other methods are method 0", m.Bdd_or(a, b), -7, {a, na_b}},
    };
    // The expected products are compared in order, not as sets.
    for (cover_case const& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(sop(k.f, k.method), k.products);
    }
}

// Method 3 must give method 0's cover without writing to stderr, which is where the swap
// placeholder's message would appear.
TEST_F(Covers, MethodThreeNeverCallsTheUnfinishedSwap) {
    ::testing::internal::CaptureStderr();
    std::vector<bdd> products = sop(consensus, 3);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(products, sop(consensus, 0));
}

TEST_F(Covers, CubeUtilities) {
    // Each variable in declaration order gets a code: 1 for a positive literal, 0 for a negated
    // one, 2 for an absent one. So a AND NOT c gives {1, 2, 0}, and 0 gives 2 everywhere.
    EXPECT_EQ(literals(m.Bdd_and(a, m.Bdd_not(c))), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(literals(m.Bdd_zero()), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(literals(m.Bdd_and(m.Bdd_not(a), b)), (std::vector<int>{0, 1, 2}));

    bdd const vars[] = {a, b, c};
    // 5 is 101 in binary, so a and c are positive and b is negated; an index of -1 gives 0.
    EXPECT_EQ(m.Minterm(5, 3, vars), m.Bdd_and(m.Bdd_and(a, m.Bdd_not(b)), c));
    EXPECT_EQ(m.Minterm(-1, 3, vars), m.Bdd_zero());

    bdd const ab = m.Bdd_and(a, b);
    // Quantifying a or NOT a out of ab gives b either way, since the literal's sign does not
    // matter; c does not occur in ab, so ab is left unchanged.
    EXPECT_EQ(m.Bdd_exist(ab, a), b);
    EXPECT_EQ(m.Bdd_exist(ab, m.Bdd_not(a)), b);
    EXPECT_EQ(m.Bdd_exist(ab, c), ab);
    EXPECT_EQ(m.Bdd_exist(consensus, ab), consensus);

    // Under NOT c, ab OR c reduces to ab; under NOT a AND NOT b, a OR b becomes 0; under the cube
    // 1, nothing changes.
    EXPECT_EQ(m.Bdd_cube_reduce(m.Bdd_or(ab, c), m.Bdd_not(c)), ab);
    EXPECT_EQ(m.Bdd_cube_reduce(m.Bdd_or(a, b), m.Bdd_and(m.Bdd_not(b), m.Bdd_not(a))),
              m.Bdd_zero());
    EXPECT_EQ(m.Bdd_cube_reduce(consensus, m.Bdd_one()), consensus);

    // Under a non-cube assertion: a OR b reduced by (a XOR b) is 1.
    EXPECT_EQ(m.Bdd_reduce(m.Bdd_or(a, b), m.Bdd_xor(a, b)), m.Bdd_one());
    // b says nothing about a, so a is left as it is.
    EXPECT_EQ(m.Bdd_reduce(a, b), a);

    // For consensus, both the satisfying cube and the single implicant are ab; for NOT a OR b, the
    // implicant chosen is NOT a.
    EXPECT_EQ(m.Bdd_satisfy(consensus), m.Bdd_and(a, b));
    EXPECT_EQ(m.Bdd_one_implicant(consensus), m.Bdd_and(a, b));
    EXPECT_EQ(m.Bdd_one_implicant(m.Bdd_not(a)), m.Bdd_not(a));
    EXPECT_EQ(m.Bdd_one_implicant(m.Bdd_or(m.Bdd_not(a), b)), m.Bdd_not(a));
}

TEST_F(Covers, SwapPlaceholderSaysSoAndGivesZero) {
    ::testing::internal::CaptureStderr();
    // The placeholder prints its message and returns 0 whatever its arguments.
    EXPECT_EQ(m.Bdd_swap_vars(consensus, a, b), m.Bdd_zero());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "bddpp_manager::Bdd_swap_vars(bdd f) A FAIRE\n");
}

TEST_F(Covers, TreePrinter) {
    Tdd tree(&m, a);
    std::ostringstream out;
    tree.Print_bdd_structure(out);
    // The tree of a variable prints its then branch, its else branch and its don't-care branch, in
    // that order.
    EXPECT_EQ(out.str(), "if a\n  1\nelse if !a\n  0\ndont care a\n  0\n");
}

TEST_F(Covers, TreeWithoutManagerSaysSoAndHoldsNothing) {
    ::testing::internal::CaptureStderr();
    // Without a manager, the constructor reports an error, and later calls still run: prime
    // implicants returns 0 and empties the vector, which held a.
    Tdd tree(nullptr, a);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "in Tdd::Tdd() : error: bdd manager not yet created !\n");
    std::vector<bdd> primes{a};
    EXPECT_EQ(tree.Bdd_prime_implicants(primes), 0);
    EXPECT_TRUE(primes.empty());
}

TEST_F(Covers, LiteralsOfAnEmptyHandleWarnAndStayAbsent) {
    ::testing::internal::CaptureStderr();
    // An empty handle only warns and gives the all-absent vector, unlike constant 1, which ends
    // the process below.
    EXPECT_EQ(literals(bdd()), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Warning: bddpp_manager::Bdd_node_to_literals() call with a NULL bdd node !\n");
}

using CoversDeathTest = Covers;

// Each internal error prints its message and exits with status 1: an empty handle, a handle from
// another manager, constant 1 given as a literal, and a null BDD or null assertion in cube
// reduction.
TEST_F(CoversDeathTest, InternalErrorsEndWithStatusOne) {
    std::vector<bdd> products;
    EXPECT_EXIT(
        m.Bdd_sop(bdd(), products, 2), ::testing::ExitedWithCode(1),
        "ERROR in bddpp_manager::Bdd_sop\\(\\):\n   bdd : adr manager= .*, is not allocated or "
        "associated with a bad BDD manager...\n");
    // x belongs to a second manager, so m must refuse it.
    bddpp_manager other;
    bdd const x = other.New_var_last("x");
    EXPECT_EXIT(m.Bdd_sop(x, products, 0), ::testing::ExitedWithCode(1),
                "ERROR in bddpp_manager::Bdd_sop");
    EXPECT_EXIT(m.Bdd_one_implicant(x), ::testing::ExitedWithCode(1),
                "ERROR in bddpp_manager::Bdd_one_implicant\\(\\):\n   bdd : ");
    std::vector<int> l;
    EXPECT_EXIT(
        m.Bdd_to_literals(m.Bdd_one(), l), ::testing::ExitedWithCode(1),
        "ERROR in  bddpp_manager::Bdd_node_to_literals\\(\\) :\nconstant 1 is not a literal ...\n");
    EXPECT_EXIT(m.Bdd_cube_reduce(bdd(), a), ::testing::ExitedWithCode(1),
                "Error in Bdd_cube_reduce\\(\\): bdd has a Null pointer!\n");
    EXPECT_EXIT(m.Bdd_cube_reduce(a, bdd()), ::testing::ExitedWithCode(1),
                "Error in Bdd_cube_reduce\\(\\): assertion has a Null pointer!\n");
}

}  // namespace
