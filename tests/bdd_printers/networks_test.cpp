// Node network printers: exact texts on x AND y, then abc, ghdl and the C
// compiler reading networks of random functions against their truth table.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "bddpp.h"
#include "tool_oracles.h"
#include "truth_table.h"

namespace {

// x, y and f get nodes 2, 3 and 4. Each helper clears the marks of its root first, because the
// printers skip nodes that are already marked, as MarkedNodesAreWrittenOnce shows.
class Networks : public ::testing::Test {
protected:
    bddpp_manager m;
    bdd x = m.New_var_last("x");  // node 2
    bdd y = m.New_var_last("y");  // node 3
    bdd f = m.Bdd_and(x, y);      // node 4
    String C_OR = " || ", C_AND = " && ", C_NOT = "!(", C_CLOSE = ")", EMPTY = "", ZERO = "0",
           END = ";";

    // Array form: each node is named array[global id], and "n" is the default name.
    std::string eval(bdd g, String const& array = "n") {
        std::ostringstream s;
        m.Bdd_clear_marks(g);
        m.Print_node_for_eval(C_OR, C_AND, C_NOT, C_CLOSE, EMPTY, EMPTY, ZERO, END, array, s,
                              g.node());
        return s.str();
    }
    // The "<" and ">" arguments wrap variable names, and "\t" replaces the two-space indentation
    // seen in the plain form.
    std::string eval_indented(bdd g) {
        std::ostringstream s;
        m.Bdd_clear_marks(g);
        m.Print_node_for_eval(C_OR, C_AND, C_NOT, C_CLOSE, "<", ">", ZERO, END, "\t", "n", s,
                              g.node());
        return s.str();
    }
    // Scalar form: each node is named "v_" followed by its id, instead of an array element.
    std::string scalars(bdd g) {
        std::ostringstream s;
        m.Bdd_clear_marks(g);
        m.Print_node_for_eval_arrayless(C_OR, C_AND, C_NOT, C_CLOSE, EMPTY, EMPTY, ZERO, END, "v",
                                        s, g.node());
        return s.str();
    }
    // NuSMV form: "i." prefixes the inputs, and "P_" names the nodes.
    std::string nusmv(bdd g) {
        std::ostringstream s;
        m.Bdd_clear_marks(g);
        m.Print_node_for_eval_NUSMV("i.", "", "  ", "P", s, g.node());
        return s.str();
    }
    // VHDL form: "s" is the signal vector whose elements hold the nodes.
    std::string vhdl(bdd g) {
        std::ostringstream s;
        m.Bdd_clear_marks(g);
        m.Print_node_for_eval_VHDL("s", s, g.node());
        return s.str();
    }
    // BLIF form: "n_" followed by the id names each node's output.
    std::string blif(bdd g) {
        std::ostringstream s;
        m.Bdd_clear_marks(g);
        m.Print_node_for_eval_BLIF("", "", "n", s, g.node());
        return s.str();
    }
};

// The texts show the printing order: children first. Node 1 holds constant 1, and f's else edge
// reaches it complemented, so node 4 reads x && n[3] || !(x) && !(n[1]). A bare variable prints
// nothing in VHDL.
TEST_F(Networks, Texts) {
    // x OR y reaches y's node through a positive else edge, so its BLIF row reads 0-1 instead of
    // 0-0.
    bdd x_or_y = m.Bdd_or(x, y);  // a positive else edge
    struct Case {
        char const* what;
        std::string got, expected;
    } cases[] = {
        {"eval", eval(f), "  n[3]= y;\n   n[1]= !(0);\n  n[4]= x && n[3] || !(x) && !(n[1]);\n"},
        {"eval of a constant", eval(m.Bdd_zero()), "   n[1]= !(0);\n"},
        {"eval of a variable", eval(x), "  n[2]= x;\n"},
        {"eval, indentation text", eval_indented(f),
         "\tn[3]= <y>;\n\tn[1]= !(0);\n\tn[4]= <x> && n[3] || !(<x>) && !(n[1]);\n"},
        {"scalars", scalars(f), "  v_3= y;\n   v_1= !(0);\n  v_4= x && v_3 || !(x) && !(v_1);\n"},
        {"nusmv", nusmv(f), "  P_3:= i.y;\n  P_1:= TRUE;\n  P_4:= i.x & P_3 | !i.x & !P_1;\n"},
        {"vhdl", vhdl(f),
         "      s(1) <= '1';\n      s(4) <= (s(2) and s(3)) or (not s(2) and not s(1));\n"},
        {"vhdl of a constant", vhdl(m.Bdd_one()), "      s(1) <= '1';\n"},
        {"vhdl of a variable", vhdl(x), ""},
        {"blif", blif(f),
         ".names y n_3\n1 1\n\n.names n_1\n1\n\n.names x n_3 n_1 n_4\n11- 1\n0-0 1\n\n"},
        {"blif of a constant", blif(m.Bdd_zero()), ".names n_1\n1\n\n"},
        {"blif, positive else edge", blif(x_or_y),
         ".names n_1\n1\n\n.names y n_3\n1 1\n\n.names x n_1 n_3 n_5\n11- 1\n0-1 1\n\n"},
        {"vhdl name", m.Bdd_not(f).vhdl_node_name("s"), "not s(4)"},
        {"vhdl name, positive", f.vhdl_node_name("s"), "s(4)"},
    };
    for (auto const& k : cases) EXPECT_EQ(k.got, k.expected) << k.what;
}

// After one print, every node of f stays marked, so printing it again in any format, or printing a
// null node, writes nothing.
TEST_F(Networks, MarkedNodesAreWrittenOnce) {
    std::ostringstream s;
    m.Bdd_clear_marks(f);
    m.Print_node_for_eval(C_OR, C_AND, C_NOT, C_CLOSE, EMPTY, EMPTY, ZERO, END, "n", s, f.node());
    std::ostringstream again;
    m.Print_node_for_eval(C_OR, C_AND, C_NOT, C_CLOSE, EMPTY, EMPTY, ZERO, END, "n", again,
                          f.node());
    m.Print_node_for_eval_BLIF("", "", "n", again, f.node());
    m.Print_node_for_eval_VHDL("s", again, f.node());
    m.Print_node_for_eval(C_OR, C_AND, C_NOT, C_CLOSE, EMPTY, EMPTY, ZERO, END, "n", again,
                          nullptr);
    EXPECT_EQ(again.str(), "");
}

// An input assignment writes the named variable's node from the input (y is s(3)), writes nothing
// for an unknown name, and marks the node; a reset writes '0' and leaves the mark unset.
TEST_F(Networks, VhdlInputsAndUsedNodes) {
    std::ostringstream s;
    m.Bdd_clear_marks(f);
    m.Print_node_for_eval_VHDL_input("in_", "_i", "s", s, "y");
    m.Print_node_for_eval_VHDL_input("in_", "_i", "s", s, "nobody");
    m.Print_node_for_eval_VHDL_reset_input("s", s, "x");
    EXPECT_EQ(s.str(), "      s(3) <= in_y_i;\n      s(2) <= '0';\n");
    EXPECT_EQ(y.node()->mark, 1) << "the input assignment marks the node";
    EXPECT_EQ(x.node()->mark, 0) << "the reset does not";

    std::vector<int> used(static_cast<size_t>(m.Bdd_total_size()), 0);
    m.Bdd_clear_marks(f);
    f.node()->Lustre_writing_node_used(used.data(), nullptr);
    // The used flags are indexed by global id and are set for node 1, y's node 3 and f's node 4,
    // but not for x's node 2.
    EXPECT_EQ(used, (std::vector<int>{0, 1, 0, 1, 1}));
}

// ---- real tools ----

constexpr int kVars = 4;

// Six functions of x0 to x3 from a fixed seed: constant 1, the variable x0, a complemented random
// function, whose root edge is negative, and three random ones.
struct RandomNetworks : public ::testing::Test {
    RandomNetworks() {
        truth::declare(m, kVars);
        for (int k = 0; k < kVars; ++k) names.push_back("x" + std::to_string(k));
        for (int r = 0; r < 6; ++r) {
            truth::Table t = truth::random_table(rng, kVars);
            if (r == 0) t = truth::all_ones(kVars);      // constant 1
            if (r == 1) t = truth::var_table(0, kVars);  // a variable
            bdd g = truth::function_of(m, t, kVars);
            if (r == 2) g = m.Bdd_not(g);
            functions.push_back(g);
        }
    }
    // Character i is the function's value at assignment i, so four variables give 16 characters.
    std::string expected_bits(bdd const& g) {
        std::string s;
        const truth::Table t = truth::table_of(g, kVars);
        for (unsigned i = 0; i < truth::assignments(kVars); ++i) s += t[i] ? '1' : '0';
        return s;
    }
    bddpp_manager m;
    std::mt19937 rng{4242};
    std::vector<std::string> names;
    std::vector<bdd> functions;
    ScratchDir dir{"bddmore"};
};

TEST_F(RandomNetworks, AbcProvesTheBlifNetworks) {
    std::string inputs;
    for (auto const& n : names) inputs += " " + n;
    for (bdd const& g : functions) {
        std::ostringstream net;
        m.Bdd_clear_marks(g);
        m.Print_node_for_eval_BLIF("", "", "n", net, g.node());
        String root = "n_" + std::to_string(g.node()->global_id);
        // The network gives the root node's positive value, so the output is a buffer when the
        // root edge is positive and an inverter when it is complemented.
        net << ".names " << root << " out\n" << (g.link_type() == 1 ? "1 1" : "0 1") << "\n";
        dir.write("net.blif",
                  ".model net\n.inputs" + inputs + "\n.outputs out\n" + net.str() + ".end\n");
        dir.write("ref.blif", oracle::minterm_blif(names, truth::table_of(g, kVars), "out"));
        // abc checks the printed network against a reference that lists every minterm of the same
        // truth table.
        oracle::Verdict v = oracle::abc_equivalent(dir.path(), "net.blif", "ref.blif");
        EXPECT_TRUE(v.ok) << net.str() << v.log;
    }
}

TEST_F(RandomNetworks, GhdlSimulatesTheVhdlNetworks) {
    std::ostringstream arch;
    std::ostringstream checks;
    // Every signal vector spans all node ids of the manager, so any node's index fits.
    std::string const size = std::to_string(m.Bdd_total_size());
    arch << "entity nets is end nets;\narchitecture sim of nets is\n"
         << "  signal x0, x1, x2, x3 : bit;\n";
    for (size_t r = 0; r < functions.size(); ++r)
        arch << "  signal s" << r << " : bit_vector(1 to " << size << ");\n  signal o" << r
             << " : bit;\n";
    arch << "begin\n";
    for (size_t r = 0; r < functions.size(); ++r) {
        bdd const& g = functions[r];
        String const a = "s" + std::to_string(r);
        m.Bdd_clear_marks(g);
        // Each function gets its own vector, and its inputs are assigned before its nodes are
        // printed.
        for (auto const& n : names) m.Print_node_for_eval_VHDL_input("", "", a, arch, n);
        m.Print_node_for_eval_VHDL(a, arch, g.node());
        arch << "      o" << r << " <= " << g.vhdl_node_name(a) << ";\n";
        checks << "      assert o" << r << " = e" << r << "(i) report \"net " << r
               << " differs at \" & integer'image(i) severity failure;\n";
    }
    arch << "  process\n";
    for (size_t r = 0; r < functions.size(); ++r)
        arch << "    constant e" << r << " : bit_vector(0 to 15) := \""
             << expected_bits(functions[r]) << "\";\n";
    arch << "  begin\n    for i in 0 to 15 loop\n";
    // Bit k of the loop index drives xk, which matches the truth-table index used by
    // expected_bits.
    for (int k = 0; k < kVars; ++k)
        arch << "      if ((i / " << (1 << k) << ") mod 2) = 1 then x" << k << " <= '1'; else x"
             << k << " <= '0'; end if;\n";
    // The final report is printed only once every assertion has passed, and ghdl_run looks for
    // that text.
    arch << "      wait for 1 ns;\n"
         << checks.str() << "    end loop;\n"
         << "    report \"EVERY ASSIGNMENT CHECKED\";\n    wait;\n  end process;\nend sim;\n";
    dir.write("nets.vhd", arch.str());
    oracle::Verdict v =
        oracle::ghdl_run(dir.path(), "nets.vhd", "nets", "EVERY ASSIGNMENT CHECKED");
    EXPECT_TRUE(v.ok) << arch.str() << v.log;
}

TEST_F(RandomNetworks, TheCompilerRunsTheEvaluationCode) {
    std::ostringstream c;
    std::string const size = std::to_string(m.Bdd_total_size());
    c << "#include <stdio.h>\n";
    String const OR = " || ", AND = " && ", NOT = "!(", CLOSE = ")", EMPTY = "", ZERO = "0",
                 END = ";";
    for (size_t r = 0; r < functions.size(); ++r) {
        bdd const& g = functions[r];
        // Array form for even functions, scalars for odd ones.
        bool array = r % 2 == 0;
        c << "static int f" << r << "(int x0, int x1, int x2, int x3) {\n";
        if (array) {
            c << "  int n[" << size << "];\n";
        } else {
            c << "  int v_0";
            // Scalars v_0 to v_(size-1) are declared, one for each possible node id.
            for (long g_id = 1; g_id < m.Bdd_total_size(); ++g_id) c << ", v_" << g_id;
            c << ";\n";
        }
        m.Bdd_clear_marks(g);
        if (array)
            m.Print_node_for_eval(OR, AND, NOT, CLOSE, EMPTY, EMPTY, ZERO, END, "n", c, g.node());
        else
            m.Print_node_for_eval_arrayless(OR, AND, NOT, CLOSE, EMPTY, EMPTY, ZERO, END, "v", c,
                                            g.node());
        String ref =
            (array ? "n[" : "v_") + std::to_string(g.node()->global_id) + (array ? "]" : "");
        // A complemented root edge is returned negated.
        c << "  return " << (g.link_type() == 1 ? "" : "!") << ref << ";\n}\n";
    }
    // Bits 0 to 3 of i are passed as x0 to x3, and each function prints one line of 16 values in
    // the same order as expected_bits.
    c << "int main(void) {\n  for (int r = 0; r < " << functions.size() << "; ++r) {\n"
      << "    for (int i = 0; i < 16; ++i) {\n      int a = i & 1, b = (i >> 1) & 1, "
      << "d = (i >> 2) & 1, e = (i >> 3) & 1, v = 0;\n      switch (r) {\n";
    for (size_t r = 0; r < functions.size(); ++r)
        c << "        case " << r << ": v = f" << r << "(a, b, d, e); break;\n";
    c << "      }\n      putchar(v ? '1' : '0');\n    }\n    putchar('\\n');\n  }\n  return "
         "0;\n}\n";
    dir.write("eval.c", c.str());
    oracle::Verdict v = oracle::cc_run(dir.path(), "eval.c");
    ASSERT_TRUE(v.ok) << c.str() << v.log;
    std::string expected;
    for (bdd const& g : functions) expected += expected_bits(g) + "\n";
    EXPECT_EQ(v.log, expected) << c.str();
}

}  // namespace
