/*
 * Checks the Boolean operations of bddpp_manager on the fixture's variables a, b and c: algebraic
 * identities, sharing of results, relation and shape predicates, cofactors and support queries.
 * Sharing is measured with Bdd_total_size, which does not grow when a result is found rather than
 * built. Each expectation compares handles directly, so a correct function built as a second copy
 * would still fail.
 */
#include "bdd_test_support.h"

namespace {

// A function with its complement or with itself is settled without building anything: the total
// stays at its value after f was made.
TEST_F(AbcManager, SameNodeCasesBuildNothing) {
    bdd const f = m.Bdd_or(a, m.Bdd_and(b, c));
    long const nodes = m.Bdd_total_size();
    EXPECT_EQ(m.Bdd_and(f, m.Bdd_not(f)), m.Bdd_zero());
    EXPECT_EQ(m.Bdd_or(f, m.Bdd_not(f)), m.Bdd_one());
    EXPECT_EQ(m.Bdd_and(f, f), f);
    EXPECT_EQ(m.Bdd_or(f, f), f);
    EXPECT_EQ(m.Bdd_total_size(), nodes);
}

// The cases are evaluated while the array is built, so every result exists before the checks run;
// each carries the identity it checks as its message.
TEST_F(AbcManager, ConstantOperands) {
    bdd const f = m.Bdd_or(a, m.Bdd_not(c));
    bdd const one = m.Bdd_one(), zero = m.Bdd_zero();
    struct Case {
        char const* what;
        bdd got, want;
    } const cases[] = {
        {"f AND 1 = f", m.Bdd_and(f, one), f},
        {"1 AND f = f", m.Bdd_and(one, f), f},
        {"f AND 0 = 0", m.Bdd_and(f, zero), zero},
        {"0 AND f = 0", m.Bdd_and(zero, f), zero},
        {"f OR 0 = f", m.Bdd_or(f, zero), f},
        {"0 OR f = f", m.Bdd_or(zero, f), f},
        {"f OR 1 = 1", m.Bdd_or(f, one), one},
        {"1 OR f = 1", m.Bdd_or(one, f), one},
        {"NOT 1 = 0", m.Bdd_not(one), zero},
        {"a XOR a = 0", m.Bdd_xor(a, a), zero},
        {"a XNOR NOT a = 0", m.Bdd_xnor(a, m.Bdd_not(a)), zero},
        {"a EQ a = 1", m.Bdd_eq(a, a), one},
        {"a NAND 0 = 1", m.Bdd_nand(a, zero), one},
        {"0 => a = 1", m.Bdd_implication(zero, a), one},
    };
    for (auto const& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// These relations answer 1 or 0 rather than a bool; Bdds_excl and Bdds_exclude both ask whether
// the two functions share no minterm.
TEST_F(AbcManager, RelationTests) {
    bdd const ab = m.Bdd_and(a, b);
    EXPECT_EQ(m.Bdd_equiv(ab, m.Bdd_and(b, a)), 1);
    EXPECT_EQ(m.Bdd_equiv(ab, a), 0);
    EXPECT_EQ(m.Bdd_imply(ab, a), 1);
    EXPECT_EQ(m.Bdd_imply(a, ab), 0);
    EXPECT_EQ(m.Bdds_excl(a, m.Bdd_not(a)), 1);
    EXPECT_EQ(m.Bdds_exclude(a, b), 0);
}

// Creation order shows in global ids: XOR makes f AND NOT g before
// NOT f AND g.
TEST_F(AbcManager, XorBuildsItsProductsInOrder) {
    // XOR of a and b builds both products; rebuilding them below finds the existing nodes, so
    // their global ids give the order in which XOR made them.
    m.Bdd_xor(a, b);
    bdd const first = m.Bdd_and(a, m.Bdd_not(b));
    bdd const second = m.Bdd_and(m.Bdd_not(a), b);
    EXPECT_LT(first.node()->global_id, second.node()->global_id);
}

// Operand order does not matter: b AND a returns the handle of a AND b, and nothing is built.
TEST_F(AbcManager, BuildingTwiceGivesTheSameHandle) {
    bdd const first = m.Bdd_and(a, b);
    long const nodes = m.Bdd_total_size();
    EXPECT_EQ(m.Bdd_and(a, b), first);
    EXPECT_EQ(m.Bdd_and(b, a), first);
    EXPECT_EQ(m.Bdd_total_size(), nodes);
}

// A second argument of 1 rejects zero while 0 accepts it; the one-argument form accepts either
// constant, and an empty handle is not zero-tautologic.
TEST_F(AbcManager, ConstantTests) {
    bdd const one = m.Bdd_one(), zero = m.Bdd_zero();
    EXPECT_FALSE(m.Bdd_is_tautology(zero, 1));
    EXPECT_TRUE(m.Bdd_is_tautology(zero, 0));
    EXPECT_TRUE(m.Bdd_is_tautology(one, 7));
    EXPECT_TRUE(m.Bdd_is_tautology(zero));
    EXPECT_TRUE(m.Bdd_is_tautology(one));
    EXPECT_FALSE(m.Bdd_is_tautology(a));
    EXPECT_TRUE(m.Bdd_is_one_tautologic(one));
    EXPECT_FALSE(m.Bdd_is_one_tautologic(zero));
    EXPECT_TRUE(m.Bdd_is_zero_tautologic(zero));
    EXPECT_FALSE(m.Bdd_is_zero_tautologic(bdd()));
}

// Bdd_is_cube accepts any conjunction of literals, including a single literal and both constants,
// and refuses OR and XOR; only the positive literal is a var and only the negated one a negvar.
TEST_F(AbcManager, ShapeTests) {
    struct Case {
        char const* what;
        bdd f;
        bool var, negvar, cube;
    } const cases[] = {
        {"a", a, true, false, true},
        {"NOT a", m.Bdd_not(a), false, true, true},
        {"a AND b", m.Bdd_and(a, b), false, false, true},
        {"a AND NOT b", m.Bdd_and(a, m.Bdd_not(b)), false, false, true},
        {"NOT a AND NOT c", m.Bdd_and(m.Bdd_not(a), m.Bdd_not(c)), false, false, true},
        {"a OR b", m.Bdd_or(a, b), false, false, false},
        {"a XOR b", m.Bdd_xor(a, b), false, false, false},
        {"1", m.Bdd_one(), false, false, true},
        {"0", m.Bdd_zero(), false, false, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m.Bdd_is_var(c.f), c.var);
        EXPECT_EQ(m.Bdd_is_negvar(c.f), c.negvar);
        EXPECT_EQ(m.Bdd_is_cube(c.f), c.cube);
    }
}

// Bdd_if gives the positive top variable even for a complemented handle, and the cofactors of a
// complemented handle are the complements of the plain ones: for f = (a AND b) OR (NOT a AND c),
// then is b and else c.
TEST_F(AbcManager, Cofactors) {
    bdd const one = m.Bdd_one(), zero = m.Bdd_zero();
    bdd const not_a = m.Bdd_not(a);
    EXPECT_EQ(m.Bdd_if(not_a), a);
    EXPECT_EQ(m.Bdd_else(a), zero);
    EXPECT_EQ(m.Bdd_then(a), one);
    EXPECT_EQ(m.Bdd_then(not_a), zero);
    EXPECT_EQ(m.Bdd_else(not_a), one);
    bdd const f = m.Bdd_or(m.Bdd_and(a, b), m.Bdd_and(m.Bdd_not(a), c));
    EXPECT_EQ(m.Bdd_then(f), b);
    EXPECT_EQ(m.Bdd_else(f), c);
    EXPECT_EQ(m.Bdd_then(m.Bdd_not(f)), m.Bdd_not(b));
    EXPECT_EQ(m.Bdd_else(m.Bdd_not(f)), m.Bdd_not(c));
}

// A constant has no top variable: its cofactors are the constant itself.
TEST_F(AbcManager, CofactorsOfConstantsAreTheConstant) {
    bdd const one = m.Bdd_one(), zero = m.Bdd_zero();
    EXPECT_EQ(m.Bdd_then(zero), zero);
    EXPECT_EQ(m.Bdd_else(zero), zero);
    EXPECT_EQ(m.Bdd_then(one), one);
    EXPECT_EQ(m.Bdd_else(one), one);
}

// A constant's top index is -1, so Bdd_if reports it out of range and returns zero.
TEST_F(AbcManager, TopVariableOfAConstantIsOutOfRange) {
    bdd r;
    EXPECT_EQ(stderr_of([&] { r = m.Bdd_if(m.Bdd_one()); }),
              "\ncalling bddpp_manager::Bdd_if() with bdd index= -1 :out of range!\n");
    EXPECT_EQ(r, m.Bdd_zero());
}

// Present_variables writes every slot by id, overwriting the 7s with 1 or 0. Variable_awaited
// takes an order index and answers 0 for indices outside the three variables, on either side.
TEST_F(AbcManager, Supports) {
    bdd const ac = m.Bdd_and(a, c);
    int present[3] = {7, 7, 7};
    m.Present_variables(ac, present);
    EXPECT_EQ(std::vector<int>(present, present + 3), (std::vector<int>{1, 0, 1}));
    bdd ab = m.Bdd_and(a, b), nb = m.Bdd_not(b);
    EXPECT_EQ(m.exists_common_variables(ab, nb), 1);
    EXPECT_EQ(m.exists_common_variables(a, b), 0);
    EXPECT_EQ(m.set_of_id_depend_on(ac), (std::set<long>{0, 2}));
    EXPECT_EQ(m.set_of_id_depend_on(m.Bdd_one()), std::set<long>{});
    EXPECT_EQ(m.Bdd_depends_on(ac, c), 1);
    EXPECT_EQ(m.Bdd_depends_on(ac, b), 0);
    EXPECT_EQ(m.Bdd_depends_on(m.Bdd_one(), b), 0);
    EXPECT_EQ(m.Variable_awaited(ac, 2), 1);
    EXPECT_EQ(m.Variable_awaited(ac, 1), 0);
    EXPECT_EQ(m.Variable_awaited(ac, 3), 0);
    EXPECT_EQ(m.Variable_awaited(ac, -1), 0);
}

// Once x goes first, the order indices of a and c move from 0 and 2 to 1 and 3 while their ids
// stay 0 and 2.
TEST_F(AbcManager, SupportsFollowTheOrderAfterAnInsertion) {
    bdd const ac = m.Bdd_and(a, c);
    m.New_var_before(0, "x");
    EXPECT_EQ(m.set_of_index_depend_on(ac), (std::set<long>{1, 3}));
    EXPECT_EQ(m.set_of_id_depend_on(ac), (std::set<long>{0, 2}));
}

// On a handle from another manager the support comes back empty and Bdd_depends_on gives 0, each
// with a message.
TEST_F(AbcManager, SupportQueriesOnAnotherManager) {
    bddpp_manager other;
    bdd x = other.New_var_last("x");
    std::set<long> s{9};
    EXPECT_EQ(stderr_of([&] { s = m.set_of_id_depend_on(x); }),
              "Warning: call  bddpp_manager::set_of_index_depend_on() with a bad manager\n");
    EXPECT_TRUE(s.empty());
    int r = 9;
    EXPECT_EQ(stderr_of([&] { r = m.Bdd_depends_on(x, a); }),
              "Error in bddpp_manager::Bdd_node_depends_on():  bad Bdd manager or bdd(s) not "
              "initialized!\n");
    EXPECT_EQ(r, 0);
}

}  // namespace
