/*
 * Checks the BDD manager's text dumps and counts against exact expected strings. It covers node
 * listings and sizes for one or several functions, single node lines with labels or addresses, the
 * indented if/else dump, the statistics report and the structural check Bdd_is_correct. Most tests
 * use the AbcManager fixture from the support header, which supplies m with handles a, b and c,
 * along with the helpers stderr_of and address. Node numbers in the expected text come from a size
 * or listing pass, so a test that prints single nodes runs Bdd_size on the function first.
 */
#include "bdd_test_support.h"

namespace {

// Captures the whole listing, header line included, as one string so a case can compare it in a
// single assertion.
std::string listing(bddpp_manager& m, bdd const& f) {
    std::ostringstream out;
    m.Print_bdd_by_nodes_list(out, f);
    return out.str();
}

// The constants 1 and 0 list the same single terminal node, and NOT (a AND b) lists exactly like a
// AND b, so the listing does not show the complement on the root handle. In a AND b the root's
// then child is node 1 (b's node) and its else child is node 2, the terminal.
TEST_F(AbcManager, NodeListings) {
    bdd const ab = m.Bdd_and(a, b);
    struct Case {
        char const* what;
        bdd f;
        long size;
        std::string text;
    } const cases[] = {
        {"1", m.Bdd_one(), 1, "nombre de noeud trouves: 1\n0: -1:-3:-3,1\n"},
        {"0", m.Bdd_zero(), 1, "nombre de noeud trouves: 1\n0: -1:-3:-3,1\n"},
        {"a", a, 2, "nombre de noeud trouves: 2\n0: 0:1:1,-1\n1: -1:-3:-3,1\n"},
        {"a AND b", ab, 3, "nombre de noeud trouves: 3\n0: 0:1:2,-1\n1: 1:2:2,-1\n2: -1:-3:-3,1\n"},
        {"NOT (a AND b)", m.Bdd_not(ab), 3,
         "nombre de noeud trouves: 3\n0: 0:1:2,-1\n1: 1:2:2,-1\n2: -1:-3:-3,1\n"},
    };
    for (auto const& c : cases) {
        // The loop body alone does not show which entry failed, so SCOPED_TRACE puts the case name
        // into any failure message.
        SCOPED_TRACE(c.what);
        // The size counts the terminal node too: 1 for a constant, 2 for a, 3 for a AND b.
        EXPECT_EQ(m.Bdd_size(c.f), c.size);
        EXPECT_EQ(listing(m, c.f), c.text);
    }
}

// For an empty handle, size and listing both warn through Bdd_incremental_id and report no nodes.
// Each node printer given a null pointer writes nothing.
TEST_F(AbcManager, EmptyHandleListsNothing) {
    std::string text;
    // Starts at 5 so that the later check shows Bdd_size really returned 0.
    long size = 5;
    std::string const warning =
        "Warning: call bddpp_manager::Bdd_incremental_id() with null reference!\n";
    EXPECT_EQ(stderr_of([&] { size = m.Bdd_size(bdd()); }), warning);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(stderr_of([&] { text = listing(m, bdd()); }), warning);
    EXPECT_EQ(text, "nombre de noeud trouves: 0\n");
    std::ostringstream out;
    m.Print_bdd_node(out, nullptr);
    Print_bdd_node(out, nullptr);
    m.Print_bdd_node_with_adress(out, nullptr);
    EXPECT_EQ(out.str(), "");
}

// One numbering runs across the whole list. b's node and the terminal take 0 and 1, then a AND b
// adds only its root as 2, pointing to 0 and 1 again. The empty handle in the middle adds nothing.
TEST_F(AbcManager, SharedNodesAreListedOnceUnderTheFirstFunction) {
    bdd const ab = m.Bdd_and(a, b);
    std::ostringstream out;
    m.Print_bdds_list_by_nodes_list(out, {b, bdd(), ab});
    EXPECT_EQ(out.str(),
              "bdd_vars: \na,b,c;\nbdd_nodes: \n"
              "0: 1:1:1,-1\n1: -1:-3:-3,1\n2: 0:0:1,-1\n");
    // With labels, the output opens with the node count instead of the variable header, and each
    // label replaces the variable index: b's node (index 1) shows 20 and the root (index 0) shows
    // 10.
    std::ostringstream labelled;
    long const labels[] = {10, 20, 30};
    m.Print_bdds_list_by_nodes_list(labelled, {b, ab}, labels);
    EXPECT_EQ(labelled.str(), "3\n0: 20:1:1,-1\n1: -1:-3:-3,1\n2: 10:0:1,-1\n");
    std::ostringstream empty;
    // An empty list still writes the variable header; the labelled form writes only the count 0,
    // so together they give the header and then "0".
    m.Print_bdds_list_by_nodes_list(empty, {});
    m.Print_bdds_list_by_nodes_list(empty, {}, labels);
    EXPECT_EQ(empty.str(), "bdd_vars: \na,b,c;\nbdd_nodes: \n0\n");
}

// Bdd_size(ab) numbers ab's nodes as root 0, b's node 1 and terminal 2, and the single-node lines
// below print those numbers. The member and free Print_bdd_node give the same line. The terminal
// keeps -1 in the variable field even when labels are given.
TEST_F(AbcManager, SingleNodeLines) {
    bdd const ab = m.Bdd_and(a, b);
    m.Bdd_size(ab);
    long const labels[] = {10, 20, 30};
    std::ostringstream out;
    // The member Print_bdd_node returns the stream, so the separator can be chained straight after
    // it.
    m.Print_bdd_node(out, ab.node()) << "|";
    Print_bdd_node(out, ab.node());
    out << "|";
    m.Print_bdd_node(out, ab.node(), labels);
    out << "|";
    m.Print_bdd_node(out, m.Bdd_node_one(), labels);
    out << "|";
    m.Print_bdd_by_nodes_list(out, ab, labels);
    EXPECT_EQ(out.str(),
              "0: 0:1:2,-1|0: 0:1:2,-1|0: 10:1:2,-1|2: -1:-3:-3,1|0: 10:1:2,-1\n1: 20:2:2,-1\n2: "
              "-1:-3:-3,1\n");
    // The address form puts node addresses where the listing has numbers and writes nothing
    // between the two nodes.
    std::ostringstream adr;
    m.Print_bdd_node_with_adress(adr, ab.node());
    m.Print_bdd_node_with_adress(adr, m.Bdd_node_one());
    EXPECT_EQ(adr.str(), address(ab.node()) + ": 0:" + address(b.node()) + ":" +
                             address(m.Bdd_node_one()) + ",-1" + address(m.Bdd_node_one()) +
                             ": -1:-3:-3,1");
}

// A complemented edge prints as a not( ... ) block, and an inner node prints as "if var" then
// "else (not var)" with each child indented two more spaces. A node that is just a variable prints
// as its name. Numbers follow the listing order, so in a ? b : c node c shows as 3 although no
// node 2 is printed.
TEST_F(AbcManager, IndentedDump) {
    bdd const ab = m.Bdd_and(a, b);
    bdd const f = m.Bdd_or(ab, m.Bdd_and(m.Bdd_not(a), c));
    struct Case {
        char const* what;
        bdd f;
        std::string text;
    } const cases[] = {
        {"1", m.Bdd_one(), "1 (node: 0,index: -1)\n"},
        {"0", m.Bdd_zero(), "not(\n     1 (node: 0,index: -1)\n   )\n"},
        {"NOT b", m.Bdd_not(b), "not(\n     b (node: 0,index: 1)\n   )\n"},
        {"a AND b", ab,
         "if a (node: 0,index: 0)\n"
         "  b (node: 1,index: 1)\n"
         "else (not a)\n"
         "  not(\n"
         "      1 (node: 2,index: -1)\n"
         "     )\n"},
        {"a ? b : c", f,
         "if a (node: 0,index: 0)\n"
         "  b (node: 1,index: 1)\n"
         "else (not a)\n"
         "  c (node: 3,index: 2)\n"},
        {"NOT (a AND b) AND c", m.Bdd_and(m.Bdd_not(ab), c),
         "not(\n"
         "     if a (node: 0,index: 0)\n"
         "       if b (node: 1,index: 1)\n"
         "         1 (node: 2,index: -1)\n"
         "       else (not b)\n"
         "         not(\n"
         "             c (node: 3,index: 2)\n"
         "            )\n"
         "     else (not a)\n"
         "       not(\n"
         "           c (node: 3,index: 2)\n"
         "          )\n"
         "   )\n"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream out;
        m.Print_bdd_structure(out, c.f);
        EXPECT_EQ(out.str(), c.text);
    }
}

// New_var_before(0, "d") puts d ahead of a, so a, b and c move to indices 1 to 3, as the printed
// index values show. After "b ? 1 : c" is printed in full once, each later visit prints only its
// number, even inside a not( block.
TEST_F(AbcManager, SecondVisitOfAnInnerNodeIsNamedOnly) {
    // d's else branch reaches the node "b ? 1 : c" again.
    bdd const bc = m.Bdd_or(b, c);
    bdd const f = m.Bdd_or(m.Bdd_and(a, bc), m.Bdd_and(m.Bdd_not(a), m.Bdd_not(bc)));
    // d is created after f is built, so the dump covers a variable inserted ahead of functions
    // that already exist.
    bdd const d = m.New_var_before(0, "d");
    std::ostringstream out;
    m.Print_bdd_structure(out, m.Bdd_or(m.Bdd_and(d, bc), m.Bdd_and(m.Bdd_not(d), f)));
    EXPECT_EQ(out.str(),
              "if d (node: 0,index: 0)\n"
              "  if b (node: 1,index: 2)\n"
              "    1 (node: 2,index: -1)\n"
              "  else (not b)\n"
              "    c (node: 3,index: 3)\n"
              "else (not d)\n"
              "  if a (node: 4,index: 1)\n"
              "    already found node: 1\n"
              "  else (not a)\n"
              "    not(\n"
              "        already found node: 1\n"
              "       )\n");
}

// 2^40 paths, 41 nodes: the size and the listing visit nodes, not paths.
TEST(BddSize, SharedGraphOfManyPaths) {
    // Forty variables v0..v39 give 2^40 assignments and as many paths through the parity graph.
    bddpp_manager m;
    for (int i = 0; i < 40; ++i) m.New_var_last("v" + std::to_string(i));
    bdd parity = m.Bdd_zero();
    // The chain is built from the last variable up, so each step adds a new top node over the
    // parity built so far.
    for (int i = 39; i >= 0; --i) parity = m.Bdd_xor(m.Bdd_var_by_index(i), parity);
    // One node per variable plus the terminal: 40 + 1 = 41.
    EXPECT_EQ(m.Bdd_size(parity), 41);
    std::ostringstream out;
    m.Print_bdd_by_nodes_list(out, parity);
    // Only the first 29 characters are compared, which is the header line and the first character
    // of the first node line.
    EXPECT_EQ(out.str().substr(0, 29), "nombre de noeud trouves: 41\n0");
}

// The report around its variable part and its map entries.
std::string stats_text(bddpp_manager const& m, std::string const& variables,
                       std::string const& entries, std::string const& totals) {
    // Builds the exact report that Bdd_stats writes, including the manager's own address. Only the
    // variable section, the map entries and the totals change between tests, and a line of 46
    // dashes closes the report.
    return "BDD MANAGER statistics:\nmemory adress: " + address(&m) +
           " Version: 4.3\n"
           "bdd constant number: 1\n"
           "-: 1 --> -1 *2E32 + 4294967295\n" +
           variables +
           "\nMap:\nglobal id: var_index then_node else_node else_link_type (refs number)\n" +
           entries + totals + std::string(46, '-') + "\n";
}

// With no variables, the map is empty and both totals are 0.
TEST(BddStats, ManagerWithoutVariables) {
    bddpp_manager m;
    std::ostringstream out;
    m.Bdd_stats(out);
    EXPECT_EQ(out.str(),
              stats_text(m, "bdd variables number: 0\n", "",
                         "Map Nodes number: 0 --> useless: 0\nGlobal references number :0\n"));
}

// The map entries print in key order, not global id order, so ids appear as 2, 4, 3. The global
// reference count 9 is the sum of the per-node counts 2 + 3 + 4.
TEST(BddStats, MapInKeyOrderWithUseCounts) {
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd b = m.New_var_last("b");
    bdd const ab = m.Bdd_and(a, b);
    std::ostringstream out;
    m.Bdd_stats(out);
    EXPECT_EQ(out.str(),
              stats_text(m,
                         "bdd variables number: 2\n"
                         "Index: name --> signature\n"
                         "0: a --> 0 *2E32 + 2097154\n"
                         "1: b --> 512 *2E32 + 2097154\n",
                         "2: 0 *2E32 + 2097154 (2)\n"
                         "4: 0 *2E32 + 6291458 (3)\n"
                         "3: 512 *2E32 + 2097154 (4)\n",
                         "Map Nodes number: 3 --> useless: 0\nGlobal references number :9\n"));
}

// The version string is the same through the manager and through the free function.
TEST(BddStats, Version) {
    bddpp_manager m;
    EXPECT_EQ(m.Bdd_version(), "4.3");
    EXPECT_EQ(Bdd_version(), "4.3");
}

// A built function and a constant both check as correct. An empty handle gives 0 with a warning on
// stderr. A default-constructed bdd_node is not correct and reports variable index -3.
TEST_F(AbcManager, StructuralCheck) {
    bdd const f = m.Bdd_or(m.Bdd_and(a, b), c);
    EXPECT_EQ(m.Bdd_is_correct(f), 1);
    EXPECT_EQ(m.Bdd_is_correct(m.Bdd_zero()), 1);
    // Starts at 7 so that the check below shows the call returned 0.
    int r = 7;
    EXPECT_EQ(stderr_of([&] { r = m.Bdd_is_correct(bdd()); }),
              "Warning: call  bddpp_manager::Bdd_is_correct() with a null reference!\n");
    EXPECT_EQ(r, 0);
    bdd_node undefined;
    EXPECT_EQ(undefined.is_correct(), 0);
    EXPECT_EQ(undefined.var_index(), -3);
}

// Each change to ab's root is undone before the next one. First a self loop, then a then child
// that keeps the variable order but no longer matches the node's key; both make the check return
// 0.
TEST_F(AbcManager, StructuralCheckFindsBrokenNodes) {
    bdd const ab = m.Bdd_and(a, b);
    bdd_node* n = ab.node();
    bdd_node* const then_child = n->then_node;
    n->then_node = n;
    EXPECT_EQ(m.Bdd_is_correct(ab), 0);
    n->then_node = c.node();  // same order, but the key no longer matches
    EXPECT_EQ(m.Bdd_is_correct(ab), 0);
    n->then_node = then_child;
    EXPECT_EQ(m.Bdd_is_correct(ab), 1);
    // This breaks the order rule in a child instead of the root: b's node gets a's node as its
    // then child, and then the terminal is put back.
    bdd_node* const var = b.node();
    var->then_node = a.node();  // a comes before b in the order
    EXPECT_EQ(m.Bdd_is_correct(ab), 0);
    var->then_node = m.Bdd_node_one();
}

// Keys of variables from id 2048 up are negative; the nodes are correct.
TEST(BddCheck, HighVariableIdsAreCorrect) {
    // With 2050 variables, ids 2048 and 2049 are the first whose node signature is negative as a
    // signed long long.
    bddpp_manager m;
    for (int i = 0; i < 2050; ++i) m.New_var_last("v" + std::to_string(i));
    bdd const f =
        m.Bdd_or(m.Bdd_and(m.Bdd_var_by_id(2048), m.Bdd_var_by_id(2049)), m.Bdd_var_by_id(3));
    // Compares against a g_longlong zero so the sign test is done in the signature's own type.
    EXPECT_LT(m.Bdd_var_by_id(2048).node()->signature, g_longlong(0));
    EXPECT_EQ(m.Bdd_is_correct(f), 1);
}

}  // namespace
