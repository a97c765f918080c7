// Cover tables, truth tables and evaluation: exact texts, the truth table
// as oracle, and abc reading the BLIF and PLA tables.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "bddpp.h"
#include "bdd_fixtures.h"
#include "tool_oracles.h"
#include "truth_table.h"

namespace {

using Tables = FourVariables;

TEST_F(Tables, PrintedTables) {
    // LEC_print names each variable by numbers[order index]: a is 3, b is 5 and x, at index 3, is
    // 7, while c's 9 is not reached by these cases.
    long numbers[] = {3, 5, 9, 7};
    auto blif = [&](bdd f) {
        std::ostringstream s;
        m.BLIF_print(s, x, f, 2);
        return s.str();
    };
    auto lec = [&](bdd v, bdd f) {
        std::ostringstream s;
        m.LEC_print(s, numbers, v, f, 2);
        return s.str();
    };
    auto pla = [&](bdd f) {
        std::ostringstream s;
        // The expected text shows where each argument goes: < and > around every name, "H " and
        // "|\n" around the header, ";\n" closing each row but the last, which ends with ".\n", and
        // "," between input columns.
        m.PLA_print_pref_suff(s, x, f, "<", ">", "H ", "|\n", ";\n", ".\n", ",", 0);
        return s.str();
    };
    struct Case {
        char const* what;
        std::string got, expected;
    } cases[] = {
        {"blif a and not b", blif(AND(a, NOT(b))), ".names  a b x\n10 1\n"},
        {"blif constant 1", blif(m.Bdd_one()), ".names  x\n1\n"},
        {"blif constant 0", blif(m.Bdd_zero()), ".names  x\n0\n"},
        {"an absent variable has no column", blif(AND(a, c)), ".names  a c x\n11 1\n"},
        {"two products", blif(m.Bdd_or(a, AND(b, c))), ".names  a b c x\n1-- 1\n-11 1\n"},
        {"lec", lec(x, AND(a, NOT(b))), "3 5 7:\n1 0  1;\n"},
        {"lec of a constant", lec(x, m.Bdd_zero()), "7:\n0;\n"},
        {"lec with a constant output keeps its name", lec(m.Bdd_one(), a), "3 1:\n1  1;\n"},
        {"pla texts, method 0", pla(m.Bdd_or(a, b)), "H <a> <b> <x>|\n1,-, 1;\n0,1, 1.\n"},
    };
    for (auto const& k : cases) EXPECT_EQ(k.got, k.expected) << k.what;
}

TEST_F(Tables, TruthTables) {
    bdd ab[] = {a, b};
    bdd only_b[] = {b};
    char out[4] = {'-', '-', '-', '-'};
    // With both variables listed, a and b is 1 only in the last entry, where a and b are both 1.
    m.Truth_table(AND(a, b), 2, ab, out);
    EXPECT_EQ(std::string(out, 4), "0001");
    // f depends on a, which is not in the list, so every entry is ?.
    m.Truth_table(a, 1, only_b, out);
    EXPECT_EQ(std::string(out, 2), "??");

    bdd handles[2];
    // Bdd_truth_table keeps functions instead of characters: over the first list entry a, entry 0
    // is the cofactor for a = 0, which is c, and entry 1 is the cofactor for a = 1, the constant
    // 1.
    m.Bdd_truth_table(m.Bdd_or(a, c), 1, ab, handles);
    EXPECT_EQ(handles[0], c);
    EXPECT_EQ(handles[1], m.Bdd_one());

    // Each count from 31 up, and a negative count, is rejected with a message on stderr, leaving
    // the character buffer as it was and the handle null.
    for (int n : {31, 32, 40, -1}) {
        char untouched[2] = {'-', '-'};
        ::testing::internal::CaptureStderr();
        m.Truth_table(a, n, ab, untouched);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "In bddpp_manager::Truth_table(): number of variables (" +
                           std::to_string(n) + ") too big! avorted ...\n");
        EXPECT_EQ(std::string(untouched, 2), "--") << n;
        bdd h[1];
        ::testing::internal::CaptureStderr();
        m.Bdd_truth_table(a, n, ab, h);
        EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(h[0], bdd());
    }
}

TEST_F(Tables, Evaluation) {
    bdd a_or_b = m.Bdd_or(a, b);
    // Each literal is 0, 1 or 2 (free), indexed by order index; the result is the function's value
    // when the fixed literals decide it, else 2. The last case is 1 because b = 1 makes it true
    // whatever a is.
    struct Case {
        char const* what;
        bdd f;
        std::vector<int> literals;
        int expected;
    } cases[] = {
        {"a or b, a = 1, b free", a_or_b, {1, 2, 2, 2}, 1},
        {"a or b, a = 0, b free", a_or_b, {0, 2, 2, 2}, 2},
        {"a or b, all fixed to 0", a_or_b, {0, 0, 0, 0}, 0},
        {"constant 0", m.Bdd_zero(), {2, 2, 2, 2}, 0},
        {"constant 1", m.Bdd_one(), {0, 1, 0, 1}, 1},
        {"a or not a in disguise", m.Bdd_or(AND(a, b), m.Bdd_or(NOT(a), b)), {2, 1, 2, 2}, 1},
    };
    for (auto const& k : cases)
        EXPECT_EQ(m.Bdd_eval_for_literal(k.f, k.literals), k.expected) << k.what;
    // Bdd_eval restricts instead of deciding: with every variable free f comes back unchanged, and
    // a = 0 leaves b.
    EXPECT_EQ(m.Bdd_eval(a_or_b, {2, 2, 2, 2}), a_or_b);
    EXPECT_EQ(m.Bdd_eval(a_or_b, {0, 2, 2, 2}), b);
}

TEST(TablesRandom, EvaluationsAgreeWithTheTruthTable) {
    constexpr int n = 5;
    std::mt19937 rng(99);
    bddpp_manager m;
    truth::declare(m, n);
    bdd vars[n];
    for (int k = 0; k < n; ++k) vars[k] = m.Bdd_var_by_index(k);
    for (int r = 0; r < 30; ++r) {
        truth::Table t = truth::random_table(rng, n);
        bdd f = truth::function_of(m, t, n);
        // One character per assignment: 2^5 = 32.
        std::string out(1u << n, '-');
        m.Truth_table(f, n, vars, out.data());
        for (unsigned i = 0; i < truth::assignments(n); ++i) ASSERT_EQ(out[i], t[i] ? '1' : '0');
        // A partial assignment: the value when every completion agrees, else 2.
        std::vector<int> lits(n);
        // Each variable gets 0, 1 or 2 with equal odds.
        for (int& l : lits) l = static_cast<int>(rng() % 3);
        int seen[2] = {0, 0};
        for (unsigned i = 0; i < truth::assignments(n); ++i) {
            bool fits = true;
            for (int k = 0; k < n; ++k)
                if (lits[k] != 2 && static_cast<int>((i >> k) & 1u) != lits[k]) fits = false;
            if (fits) seen[t[i] ? 1 : 0] = 1;
        }
        // At least one assignment always fits the literals, so at least one of seen is set; both
        // set means 2, otherwise seen[1] is the constant value.
        int expected = seen[0] && seen[1] ? 2 : seen[1];
        EXPECT_EQ(m.Bdd_eval_for_literal(f, lits), expected);
        bdd restricted = m.Bdd_eval(f, lits);
        for (unsigned i = 0; i < truth::assignments(n); ++i) {
            // a is i with each fixed variable forced to its literal. For example, lits {1, 2, 0,
            // 2, 2} and i = 4 give a = 1, so the restricted function at 4 must equal t[1].
            unsigned a = i;
            for (int k = 0; k < n; ++k)
                if (lits[k] != 2) a = lits[k] ? (a | (1u << k)) : (a & ~(1u << k));
            ASSERT_EQ(truth::value(restricted, i), t[a]);
        }
    }
}

// abc reads the printed BLIF and PLA tables and proves them equal to the
// minterms of the truth table.
TEST(TablesWithAbc, BlifAndPlaTablesAreEquivalentToTheTruthTable) {
    constexpr int n = 4;
    std::mt19937 rng(2024);
    bddpp_manager m;
    truth::declare(m, n);
    // out comes after x0 .. x3 in the order and f never uses it; it serves only as the name of the
    // output.
    bdd out = m.New_var_last("out");
    std::vector<std::string> names;
    for (int k = 0; k < n; ++k) names.push_back("x" + std::to_string(k));
    std::string inputs;
    for (auto const& s : names) inputs += " " + s;
    ScratchDir dir("bddmore");
    for (int r = 0; r < 9; ++r) {
        // The rounds cycle through methods 0, 1 and 2, three times each.
        int method = r % 3;
        truth::Table t = truth::random_table(rng, n);
        bdd f = truth::function_of(m, t, n);
        dir.write("ref.blif", oracle::minterm_blif(names, t, "out"));

        std::ostringstream blif;
        m.BLIF_print(blif, out, f, method);
        // BLIF_print writes only the .names block; the model around it declares all four inputs,
        // so the comparison with the minterm reference is made over the same inputs.
        dir.write("ours.blif",
                  ".model ours\n.inputs" + inputs + "\n.outputs out\n" + blif.str() + ".end\n");
        oracle::Verdict v = oracle::abc_equivalent(dir.path(), "ours.blif", "ref.blif");
        EXPECT_TRUE(v.ok) << "method " << method << "\n" << blif.str() << v.log;

        if (m.Bdd_is_tautology(f)) continue;  // a PLA needs rows over the inputs
        std::ostringstream pla;
        m.PLA_print_pref_suff(pla, out, f, "", "", "# ", "\n", "\n", "\n", "", method);
        // Columns are the support variables only.
        std::string ilb;
        int width = 0;
        // The PLA has one column per support variable, in order index.
        for (int k = 0; k < n; ++k)
            if (m.Bdd_depends_on(f, m.Bdd_var_by_index(k))) {
                ilb += " " + names[k];
                ++width;
            }
        dir.write("ours.pla", ".i " + std::to_string(width) + "\n.o 1\n.ilb" + ilb + "\n.ob out\n" +
                                  pla.str() + ".e\n");
        // The reference over the same inputs.
        std::vector<std::string> support_names;
        std::istringstream split(ilb);
        for (std::string s; split >> s;) support_names.push_back(s);
        truth::Table sub;
        // Assignment i over the support is spread onto the full inputs, bit j of i going to the
        // j-th support variable. With support x1 and x3, i = 2 sets x3 and gives full = 8.
        for (unsigned i = 0; i < truth::assignments(width); ++i) {
            unsigned full = 0;
            int bit = 0;
            for (int k = 0; k < n; ++k)
                if (m.Bdd_depends_on(f, m.Bdd_var_by_index(k))) full |= ((i >> bit++) & 1u) << k;
            sub[i] = t[full];
        }
        dir.write("ref_support.blif", oracle::minterm_blif(support_names, sub, "out"));
        // The PLA declares only the support, so it is compared with a reference over those same
        // inputs.
        v = oracle::abc_equivalent(dir.path(), "ours.pla", "ref_support.blif");
        EXPECT_TRUE(v.ok) << "method " << method << "\n" << pla.str() << v.log;
    }
}

}  // namespace
