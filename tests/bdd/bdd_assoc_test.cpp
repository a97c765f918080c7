// Variable associations and the stability report.
#include <gtest/gtest.h>

#include <sstream>

#include "bddpp.h"
#include "bdd_fixtures.h"

namespace {

// follow returns the function with associations substituted and sets loop. fixed_points and debug
// capture the manager's text reports.
class Assoc : public FourVariables {
protected:
    bdd follow(bdd f, int& loop) { return m.Bdd_follow_assoc(f, loop); }
    std::string fixed_points(bdd f) {
        std::ostringstream s;
        m.Print_Fixes_Points(s, f);
        return s.str();
    }
    std::string debug() {
        std::ostringstream s;
        m.debug_variables(s);
        return s.str();
    }
};

TEST_F(Assoc, NewVariablesAreAssociatedWithThemselves) {
    EXPECT_EQ(debug(), "a --> a\nb --> b\nc --> c\nx --> x\n");
    int loop = 0;
    EXPECT_EQ(follow(x, loop), x);
    // A variable still associated with itself reports its order index, 3 for x.
    EXPECT_EQ(loop, 3);
    // A variable alone has two stability points.
    EXPECT_EQ(fixed_points(a), "\n  ==> two stability points : a'= 0, a''= 1");
}

TEST_F(Assoc, FollowingSubstitutesOnce) {
    m.Bdd_assoc_bdd_to_var(AND(a, b), x);
    int loop = 0;
    EXPECT_EQ(follow(x, loop), AND(a, b));
    // Following into a variable's association reports -1.
    EXPECT_EQ(loop, -1);
    EXPECT_EQ(follow(m.Bdd_or(x, c), loop), m.Bdd_or(AND(a, b), c));
    EXPECT_EQ(loop, 2) << "c is associated with itself";
    EXPECT_EQ(follow(m.Bdd_one(), loop), m.Bdd_one());
    EXPECT_EQ(loop, -1);
    EXPECT_EQ(debug(), "a --> a\nb --> b\nc --> c\nx --> a and b\n");
}

TEST_F(Assoc, AssociationsStayInVariablesWithoutAssociation) {
    m.Bdd_assoc_bdd_to_var(AND(a, b), x);
    m.Bdd_assoc_bdd_to_var(c, a);
    int loop = 0;
    // x's association a.b is rewritten with a's association c.
    EXPECT_EQ(follow(x, loop), AND(c, b));
    EXPECT_EQ(follow(a, loop), c);
    // A later association is expressed through the earlier ones.
    m.Bdd_assoc_bdd_to_var(m.Bdd_or(a, x), b);
    EXPECT_EQ(follow(b, loop), m.Bdd_or(c, AND(c, b)));
}

TEST_F(Assoc, AComplementIsKeptWhole) {
    m.Bdd_assoc_bdd_to_var(NOT(a), x);
    int loop = 0;
    EXPECT_EQ(follow(x, loop), NOT(a));
    EXPECT_EQ(follow(AND(x, b), loop), AND(NOT(a), b));
    m.Bdd_assoc_bdd_to_var(NOT(AND(b, c)), a);
    // a's association is a complement, so x = NOT a becomes b.c.
    EXPECT_EQ(follow(x, loop), AND(b, c)) << "x followed a's complemented association";
    EXPECT_EQ(debug(), "a --> not c or not b\nb --> b\nc --> c\nx --> b and c\n");
}

TEST_F(Assoc, VariablesInsertedIntoTheOrderKeepTheirAssociations) {
    bdd z = m.New_var_before(0L, "z");  // id 4, order index 0
    m.Bdd_assoc_bdd_to_var(AND(a, b), z);
    int loop = 0;
    EXPECT_EQ(follow(z, loop), AND(a, b));
    EXPECT_EQ(loop, -1);
    EXPECT_EQ(follow(a, loop), a);
    // Inserting z at order index 0 shifts every other index by one.
    EXPECT_EQ(loop, 1) << "a moved to order index 1";
    EXPECT_EQ(debug(), "z --> a and b\na --> a\nb --> b\nc --> c\nx --> x\n");
}

TEST_F(Assoc, ConstantsAndBadTargets) {
    // Associating a constant with itself leaves every association unchanged.
    m.Bdd_assoc_bdd_to_var(m.Bdd_one(), m.Bdd_one());
    m.Bdd_assoc_bdd_to_var(m.Bdd_zero(), m.Bdd_zero());
    EXPECT_EQ(debug(), "a --> a\nb --> b\nc --> c\nx --> x\n");
    // A target that is not a plain variable ends the process with code 1.
    EXPECT_EXIT(
        m.Bdd_assoc_bdd_to_var(a, m.Bdd_one()), ::testing::ExitedWithCode(1),
        "error in bddpp_manager::Bdd_assoc_bdd_to_var\\(\\):\n     second parameter is not a var "
        "!\nreplace from: 1 by expression: a\n");
    EXPECT_EXIT(m.Bdd_assoc_bdd_to_var(a, NOT(b)), ::testing::ExitedWithCode(1),
                "replace from: !b by expression: a\n");
}

TEST_F(Assoc, StabilityReports) {
    // a depends on itself through XNOR, which gives the oscillation report.
    m.Bdd_assoc_bdd_to_var(m.Bdd_xnor(a, b), a);
    m.Bdd_assoc_bdd_to_var(AND(b, c), x);
    struct Case {
        char const* what;
        bdd f;
        std::string expected;
    } cases[] = {
        {"oscillation", a, "\n  ==> oscillation on a  for b'\n  ==> stabilisation when a = b\n"},
        {"two points", b, "\n  ==> two stability points : b'= 0, b''= 1"},
        {"no self-dependence: the variable's name", x, "x = b.c\n"},
        {"no self-dependence, no variable", NOT(x), "f = c' + b'\n"},
        {"a constant", m.Bdd_zero(), "f = 0\n"},
    };
    for (auto const& k : cases) EXPECT_EQ(fixed_points(k.f), k.expected) << k.what;
}

}  // namespace
