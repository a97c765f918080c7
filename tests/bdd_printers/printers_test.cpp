// Printers of products and covers.
#include <gtest/gtest.h>

#include <sstream>

#include "bdd_fixtures.h"

namespace {

// Fixture on AbcManager, whose manager m and variables a, b and c the tests use; report_text fixes
// the separators " or ", " and ", "not ", an empty fourth text and method 2, so several tests can
// compare one spelling.
class Printers : public AbcManager {
protected:
    // The strings of the determinism report.
    String report_text(bdd f) { return m.Print_sop_to_String(" or ", " and ", "not ", "", f, 2); }
};

// Constants print as 0 and 1 under every sop method from 0 to 3; ESTEREL writes them as not tick
// and tick, and VHDL as quoted bits.
TEST_F(Printers, ConstantsInEveryForm) {
    for (int method = 0; method <= 3; ++method) {
        SCOPED_TRACE(method);
        EXPECT_EQ(m.Print_sop_to_String(" or ", " and ", "not ", "", m.Bdd_zero(), method), "0");
        EXPECT_EQ(m.Print_sop_to_String(" or ", " and ", "not ", "", m.Bdd_one(), method), "1");
    }
    bdd const constants[] = {m.Bdd_zero(), m.Bdd_one()};
    char const* const product[] = {"0", "1"};
    char const* const esterel[] = {"not tick", "tick"};
    char const* const vhdl[] = {"'0'", "'1'"};
    for (int k = 0; k < 2; ++k) {
        bdd const f = constants[k];
        EXPECT_EQ(m.Print_product_to_String(" and ", "not ", "", f), product[k]);
        EXPECT_EQ(m.Print_sop_to_ESTEREL_String(f, 2), esterel[k]);
        EXPECT_EQ(m.Print_sop_to_VHDL_String(f, 2), vhdl[k]);
        std::ostringstream array, sop_array;
        m.Print_cat_product(" and ", "not ", "", array, f, "v");
        EXPECT_EQ(array.str(), product[k]);
    }
    // A constant 0 cover printed in the array form is still the bare 0, with no subscripted name.
    std::ostringstream zero_cover;
    m.Print_cat_sop(" or ", " and ", "not ", "", zero_cover, m.Bdd_zero(), "v", 2);
    EXPECT_EQ(zero_cover.str(), "0");
}

TEST_F(Printers, ProductsAndCovers) {
    // Built as not b and a, yet printed with a first, because literals follow the variable order.
    bdd const a_nb = m.Bdd_and(m.Bdd_not(b), a);
    bdd const na_c = m.Bdd_and(m.Bdd_not(a), c);
    EXPECT_EQ(m.Print_product_to_String(" and ", "not ", "", a_nb), "a and not b");
    // Prefix and suffix wrap only the variable name, so the negation text not( ... ) stays outside
    // them.
    EXPECT_EQ(m.Print_product_to_String_pref_suff(" and ", "not(", ")", a_nb, "s_", "_i"),
              "s_a_i and not(s_b_i)");
    EXPECT_EQ(report_text(m.Bdd_or(a_nb, na_c)), "a and not b or not a and c");
    // a or (not a and c) equals a or c, and method 2 prints exactly those two literals, each
    // wrapped in < and >.
    EXPECT_EQ(
        m.Print_sop_to_String_pref_suff(" | ", " & ", "!", "", m.Bdd_or(a, na_c), "<", ">", 2),
        "<a> | <c>");
    // The prime c is found first (it replaces the implicant a and b and c).
    EXPECT_EQ(m.Print_sop_to_ESTEREL_String(m.Bdd_or(m.Bdd_and(a, m.Bdd_not(b)), c), 2),
              "c or a and not b");
    EXPECT_EQ(m.Print_sop_to_VHDL_String(a_nb, 2), "a and not b");
    // A single product gets no parentheses; with two products each one is parenthesised and joined
    // by or.
    EXPECT_EQ(m.Print_sop_to_VHDL_String(m.Bdd_or(a, b), 2), "(a) or (b)");

    std::ostringstream product, cover, sop_stream, debug;
    m.Print_product_pref_suff(" and ", "not ", "", product, a_nb, "", "");
    EXPECT_EQ(product.str(), "a and not b");
    m.Print_sop_pref_suff(" or ", " and ", "not ", "", cover, m.Bdd_or(a, b), "", "", 1);
    EXPECT_EQ(cover.str(), "a or b");
    // On a or b, method 1 gives the two primes, while method 0 gives the disjoint cover a or not a
    // and b.
    m.Print_sop(" or ", " and ", "not ", "", sop_stream, m.Bdd_or(a, b), 0);
    EXPECT_EQ(sop_stream.str(), "a or not a and b");
    Print_debug_bdd(debug, a_nb);
    // The debug printer has its own notation, . for and and ! for not, whatever separators the
    // other printers were given.
    EXPECT_EQ(debug.str(), "a . !b");
}

TEST_F(Printers, ArrayAndCodeForms) {
    bdd const a_nc = m.Bdd_and(a, m.Bdd_not(c));
    std::ostringstream array, sop_array;
    m.Print_cat_product(" and ", "not ", "", array, a_nc, "v");
    // In the array form a variable is written as v indexed by its position, so a is v[0] and c is
    // v[2].
    EXPECT_EQ(array.str(), "v[0] and not v[2]");
    m.Print_cat_sop(" or ", " and ", "not ", "", sop_array, m.Bdd_or(a, c), "v", 1);
    EXPECT_EQ(sop_array.str(), "v[0] or v[2]");

    std::map<long, int> codes{{0, 5}, {1, 3}};
    bdd const a_nb = m.Bdd_and(a, m.Bdd_not(b));
    std::ostringstream plain, flagged;
    // The codes map gives a the code 5; the expected texts show the final flag changing only the
    // first entry, 5 becoming 13, while the second stays 7.
    m.Print_cat_product(plain, a_nb, codes, 4, false);
    EXPECT_EQ(plain.str(), "5,7");
    m.Print_cat_product(flagged, a_nb, codes, 4, true);
    EXPECT_EQ(flagged.str(), "13,7");
}

TEST_F(Printers, LiteralsFollowTheVariableOrderNotTheText) {
    int err = -1;
    bdd const f = m.Parse_expression("c and not b and a", &err);
    EXPECT_EQ(report_text(f), "a and not b and c");

    // A variable inserted at the top of the order is written first, under
    // its own name, though its id is the largest.
    m.New_var_before(0L, "x");
    EXPECT_EQ(report_text(m.Parse_expression("b and not x or c and x", &err)),
              "x and c or not x and b");
}

using PrintersDeathTest = Printers;

TEST_F(PrintersDeathTest, MissingCodeEndsWithStatusOne) {
    // Only id 0 has a code, so printing a and b stops at b, id 1, with exit status 1.
    std::map<long, int> codes{{0, 5}};
    EXPECT_EXIT(
        {
            std::ostringstream out;
            m.Print_cat_product(out, m.Bdd_and(a, b), codes, 4, false);
        },
        ::testing::ExitedWithCode(1),
        "\\*\\*\\*\\*error:print_cat_product:1 is not a valid index \n");
    // A default-constructed bdd also ends the process with status 1, and the error is reported
    // from Bdd_sop.
    EXPECT_EXIT(report_text(bdd()), ::testing::ExitedWithCode(1),
                "ERROR in bddpp_manager::Bdd_sop");
}

}  // namespace
