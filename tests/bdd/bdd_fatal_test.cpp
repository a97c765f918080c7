// Internal errors of the package end the process with status 1.
#include "bdd_test_support.h"

#include <string>
#include <vector>

#include "bdd_tdd.h"

namespace {

using testing::ExitedWithCode;

// New_var_before(5, "x") on a manager with one variable gives a handle that Bdd_and treats as a
// null reference. The second line of the message prints both operands, the bad one as 0.
TEST(BddFatalDeathTest, NullOperandOfAnd) {
    EXPECT_EXIT(
        {
            bddpp_manager m;
            bdd const a = m.New_var_last("a");
            bdd const bad = m.New_var_before(5, "x");
            m.Bdd_and(a, bad);
        },
        ExitedWithCode(1),
        "ERROR: call bddpp_manager::Bdd_and\\(\\) with null "
        "reference\nBdd_and\\(0x[0-9a-f]+,0\\)\n$");
}

// The pattern is anchored at both ends, so for Bdd_or the message is all of stderr, with no
// operand line as Bdd_and writes.
TEST(BddFatalDeathTest, NullOperandOfOr) {
    EXPECT_EXIT(
        {
            bddpp_manager m;
            m.Bdd_or(bdd(), m.Bdd_one());
        },
        ExitedWithCode(1), "^ERROR: call bddpp_manager::Bdd_or\\(\\) with null reference\n$");
}

// Handles from two managers end the process in binary and unary operations alike, whichever
// operand is foreign. In the third case only the second constant comes from m2.
TEST(BddFatalDeathTest, HandlesOfTwoManagers) {
    EXPECT_EXIT(
        {
            bddpp_manager m1;
            bddpp_manager m2;
            bdd const a = m1.New_var_last("a");
            bdd const b = m2.New_var_last("b");
            m1.Bdd_or(a, b);
        },
        ExitedWithCode(1), "ERROR: call bddpp_manager::Bdd_or\\(\\) with a bdd of another manager");
    EXPECT_EXIT(
        {
            bddpp_manager m1;
            bddpp_manager m2;
            bdd const b = m2.New_var_last("b");
            m1.Bdd_not(b);
        },
        ExitedWithCode(1),
        "ERROR: call bddpp_manager::Bdd_not\\(\\) with a bdd of another manager");
    EXPECT_EXIT(
        {
            bddpp_manager m1;
            bddpp_manager m2;
            m1.Bdd_and(m1.Bdd_one(), m2.Bdd_zero());
        },
        ExitedWithCode(1), "Bdd_and\\(\\) with a bdd of another manager");
}

// The dumps read names and numbers through the manager they are called on.
TEST(BddFatalDeathTest, DumpsOfAFunctionOfAnotherManager) {
    struct Case {
        char const* what;
        // The lambdas capture nothing, so they convert to plain function pointers and fit in one
        // table.
        void (*dump)(bddpp_manager& m, bdd const& f);
        char const* message;
    } const cases[] = {
        {"size", [](bddpp_manager& m, bdd const& f) { m.Bdd_size(f); }, "Bdd_incremental_id"},
        {"listing",
         [](bddpp_manager& m, bdd const& f) {
             std::ostringstream out;
             m.Print_bdd_by_nodes_list(out, f);
         },
         "Bdd_incremental_id"},
        {"list of functions",
         [](bddpp_manager& m, bdd const& f) {
             std::ostringstream out;
             // The foreign function comes after a constant of m, so the manager check runs for
             // each function in the list and not only the first.
             m.Print_bdds_list_by_nodes_list(out, {m.Bdd_one(), f});
         },
         "Bdd_incremental_id"},
        {"indented dump",
         [](bddpp_manager& m, bdd const& f) {
             std::ostringstream out;
             m.Print_bdd_structure(out, f);
         },
         "Bdd_incremental_id"},
        {"indented dump of a node",
         [](bddpp_manager& m, bdd const& f) {
             std::ostringstream out;
             m.Print_bdd_structure_loc(out, 0, f.node());
         },
         "Print_bdd_structure_loc"},
    };
    // The four whole-function dumps are stopped by Bdd_incremental_id, while the node-level
    // Print_bdd_structure_loc names itself in the message.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                bddpp_manager m;
                m.New_var_last("a");
                bddpp_manager other;
                for (int i = 0; i < 20; ++i) other.New_var_last("x" + std::to_string(i));
                c.dump(m, other.Bdd_var_by_id(19));
            },
            ExitedWithCode(1),
            "^ERROR: call bddpp_manager::" + std::string(c.message) +
                "\\(\\) with a bdd of another manager\n$");
    }
}

// For an empty handle, Name_var_by_bdd prints the handle's fields as zeros and typebdd -3.
TEST(BddFatalDeathTest, NameOfAHandleWithoutVariable) {
    EXPECT_EXIT(
        {
            bddpp_manager m;
            m.Name_var_by_bdd(bdd());
        },
        ExitedWithCode(1),
        "error in bddpp_manager::Name_var_by_bdd\\(\\)\nbdd defined by: adr manager= 0, link type "
        "=0, adr node= 0, , "
        "is not correct ...\n\\(typebdd = -3\\)\n$");
    // For a variable of another manager, Bdd_if_id first reports the bad manager, and then
    // Name_var_by_bdd fails with typebdd 0.
    EXPECT_EXIT(
        {
            bddpp_manager m1;
            bddpp_manager m2;
            m1.New_var_last("a");
            m1.Name_var_by_bdd(m2.New_var_last("b"));
        },
        ExitedWithCode(1),
        "Bdd_if_id\\(\\): bad Bdd manager.*\nerror in "
        "bddpp_manager::Name_var_by_bdd\\(\\)\n.*\n\\(typebdd = 0\\)\n$");
}

// Creating ids 0 to 4096 fails on the 4097th variable, id 4096, because the node keys hold at most
// 4096 variable ids.
TEST(BddFatalDeathTest, VariableIdLimitOfTheKeys) {
    EXPECT_EXIT(
        {
            bddpp_manager m;
            for (int i = 0; i <= 4096; ++i) m.New_var_last("v" + std::to_string(i));
        },
        ExitedWithCode(1),
        "^FATAL ERROR: bddpp_manager: variable id 4096 reaches the limit of 4096 variables of the "
        "node keys\n$");
}

TEST(BddFatalDeathTest, GlobalIdLimitOfTheKeys) {
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd b = m.New_var_last("b");
    bdd c = m.New_var_last("c");
    // Setting the counter directly to 2^20 - 1 = 1048575 lets the test reach the key limit without
    // building a million nodes.
    m.next_global_id = (1L << 20) - 1;
    bdd const bc = m.Bdd_and(b, c);  // global id 2^20 - 1: still a valid key
    bdd const abc = m.Bdd_and(a, bc);
    // abc itself takes id 1048576 and still checks as correct. The limit applies to ids placed
    // inside a key, so the error only comes once abc becomes a child.
    EXPECT_EQ(abc.node()->global_id, (1L << 20) - 1 + 1);
    EXPECT_EQ(m.Bdd_is_correct(abc), 1);
    bdd d = m.New_var_before(0, "d");  // its own node has global id 2^20 + 1
    // The death statement runs after the setup above, so m already holds abc. The message names
    // abc's id 1048576, not the id of the node being built.
    EXPECT_EXIT(m.Bdd_and(d, abc), ExitedWithCode(1),
                "^FATAL ERROR: bddpp_manager: global id 1048576 reaches the limit of 1048576 "
                "\\(2\\^20\\) nodes of the "
                "node keys\n$");
}

// A second bdd_node built with the parts of a's node lands on a's unique table key, so this
// construction alone ends the process.
TEST(BddFatalDeathTest, TwoNodesUnderOneKey) {
    EXPECT_EXIT(
        {
            bddpp_manager m;
            bdd a = m.New_var_last("a");
            // A second node with the parts of a's own node.
            new bdd_node(&m, 99, 0, 1, -1, m.Bdd_node_one(), m.Bdd_node_one());
        },
        ExitedWithCode(1),
        "^FATAL ERROR: bddpp_manager: two different nodes share the unique table key 0 \\*2E32 \\+ "
        "2097154\n$");
}

// ab's node stays filed under its old key after its then child is changed. Asking for a AND b
// again finds that entry with parts that no longer match. The pattern is left open because the key
// text is not matched.
TEST(BddFatalDeathTest, TableHitForOtherParts) {
    EXPECT_EXIT(
        {
            bddpp_manager m;
            bdd a = m.New_var_last("a");
            bdd b = m.New_var_last("b");
            bdd c = m.New_var_last("c");
            bdd const ab = m.Bdd_and(a, b);
            ab.node()->then_node = c.node();  // filed under the key of a AND b
            m.Bdd_and(a, b);
        },
        ExitedWithCode(1),
        "^FATAL ERROR: bddpp_manager: two different nodes share the unique table key");
}

// The product limit: an implicant that would be the 1,000,001st ends the
// enumeration and the process, here with a million earlier implicants of
// which none implies the new one.
TEST(BddFatalDeathTest, ImplicantBeyondTheProductLimit) {
    EXPECT_EXIT(
        {
            bddpp_manager m;
            bdd const x = m.New_var_last("x");
            bdd const y = m.New_var_last("y");
            Tdd tree(&m, x);
            std::vector<bdd> primes(bddpp_manager::Max_number_of_terms(), y);
            tree.Bdd_implicants_loc(m.Bdd_one(), primes);
        },
        ExitedWithCode(1),
        "^error in Tdd::Bdd_implicants_loc\\(\\) \nexcessive number of products \\.\\.\\.\n$");
}

// An XOR of 21 variables has 2^20 = 1,048,576 products, more than the
// 1,000,000 a cover may hold; its disjoint cubes need more nodes still, so
// the cover ends the process at the node-key limit on the way.
TEST(BddFatalDeathTest, CoverOfAnXorOf21Variables) {
    EXPECT_EXIT(
        {
            bddpp_manager m;
            bdd f = m.Bdd_zero();
            for (int i = 0; i < 21; ++i) f = m.Bdd_xor(f, m.New_var_last("x" + std::to_string(i)));
            std::vector<bdd> products;
            m.Bdd_sop(f, products, 0);
        },
        ExitedWithCode(1),
        "^FATAL ERROR: bddpp_manager: global id 1048576 reaches the limit of 1048576 \\(2\\^20\\) "
        "nodes of the node keys\n$");
}

}  // namespace
