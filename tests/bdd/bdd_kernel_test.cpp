/*
 * Exercises the bddpp_manager kernel directly: the shared terminal, the reference counts held by
 * bdd handles, variable declaration and lookup by name, id and order index, the unique-node table
 * reached through Find_or_create_bdd_node, insertion and renaming of variables, and garbage
 * collection. Most tests use the AbcManager fixture, whose variables a, b and c have ids 1 less
 * than their global position and sit at ids and indices 0, 1 and 2, as the lookups below show.
 * Others build a fresh manager so counts start from the empty state. Error paths are checked
 * through stderr_of, which returns what the wrapped call wrote to standard error.
 */
#include "bdd_test_support.h"

namespace {

// One node serves as both constants: the two handles differ only in link type, 1 for one and -1
// for zero. The terminal is not in node_map, which stays empty, yet a new manager already reports
// a total size of 2.
TEST(BddManager, NewManagerHoldsOnlyTheTerminal) {
    bddpp_manager m;
    EXPECT_EQ(m.Nb_bdd_vars(), 0);
    EXPECT_EQ(m.Bdd_total_size(), 2);
    bdd const one = m.Bdd_one(), zero = m.Bdd_zero();
    EXPECT_EQ(one.node(), zero.node());
    EXPECT_EQ(one.manager_ref(), zero.manager_ref());
    EXPECT_EQ(one.link_type(), 1);
    EXPECT_EQ(zero.link_type(), -1);
    bdd_node const* t = m.Bdd_node_one();
    EXPECT_EQ(t->var_id, -1);
    EXPECT_EQ(t->global_id, 1);
    EXPECT_EQ(t->signature, g_longlong(-1));
    EXPECT_EQ(m.node_map->size(), 0u);
}

// A default handle has no manager, no node and link type 0; the error paths below report such a
// handle as not initialized.
TEST(BddManager, EmptyHandle) {
    bdd const e;
    EXPECT_EQ(e.manager_ref(), nullptr);
    EXPECT_EQ(e.link_type(), 0);
    EXPECT_EQ(e.node(), nullptr);
}

// Each live handle adds one to its node's refs: copying raises it, reassigning the copy to another
// function drops it, assigning back raises it again, and leaving the scope releases it.
TEST(BddManager, HandlesCountUsesOfTheirNode) {
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd_node* n = a.node();
    int64_t const base = n->refs;
    {
        bdd copy(a);
        EXPECT_EQ(n->refs, base + 1);
        copy = m.Bdd_one();
        EXPECT_EQ(n->refs, base);
        copy = a;
        EXPECT_EQ(n->refs, base + 1);
    }
    EXPECT_EQ(n->refs, base);
    // Counts past the range of a 32-bit int.
    n->refs = INT32_MAX;
    {
        // refs is 64-bit, so the count just past INT32_MAX must come out exact; base is put back
        // afterwards so later releases start from the real count.
        bdd const copy(a);
        EXPECT_EQ(n->refs, int64_t{INT32_MAX} + 1);
    }
    n->refs = base;
}

// Declaring a name twice returns the existing variable: no node is built and the count of
// variables stays at 1.
TEST(BddManager, RedeclaredNameReturnsTheSameVariable) {
    bddpp_manager m;
    bdd const first = m.New_var_last("a");
    long const nodes = m.Bdd_total_size();
    bdd const again = m.New_var_last("a");
    EXPECT_EQ(first, again);
    EXPECT_EQ(m.Nb_bdd_vars(), 1);
    EXPECT_EQ(m.Bdd_total_size(), nodes);
}

// After seventeen declarations the capacity is 32 and var_names is sized with it; every name,
// index and handle must survive the growth, and each index equals its declaration order because
// every variable went last.
TEST(BddManager, SeventeenthVariableDoublesTheArrays) {
    bddpp_manager m;
    std::vector<bdd> vars;
    for (int i = 0; i < 17; ++i) vars.push_back(m.New_var_last("v" + std::to_string(i)));
    EXPECT_EQ(m.vars_capacity, 32);
    EXPECT_EQ(m.var_names.size(), 32u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(m.Name_var_by_id(i), "v" + std::to_string(i));
        EXPECT_EQ(m.Index_var_by_name("v" + std::to_string(i)), i);
        EXPECT_EQ(m.Bdd_var_by_index(i), vars[i]);
    }
}

// Unknown names give -1 for both id and index and the zero handle from Bdd_var_by_name, while
// index -1 gives the one handle. A complemented variable still names its variable, and the
// constants name themselves "0" and "1".
TEST_F(AbcManager, LookupsByNameIdAndIndex) {
    EXPECT_EQ(m.Id_var_by_name("b"), 1);
    EXPECT_EQ(m.Index_var_by_name("b"), 1);
    EXPECT_EQ(m.Index_var_by_name("zz"), -1);
    EXPECT_EQ(m.Id_var_by_name("zz"), -1);
    EXPECT_EQ(m.Bdd_var_by_name("zz"), m.Bdd_zero());
    EXPECT_EQ(m.Bdd_var_by_name("c"), c);
    EXPECT_EQ(m.Bdd_var_by_id(2), c);
    EXPECT_EQ(m.Bdd_var_by_index(-1), m.Bdd_one());
    EXPECT_EQ(m.Bdd_if_id(c), 2);
    EXPECT_EQ(m.Bdd_if_index(m.Bdd_zero()), -1);
    EXPECT_EQ(m.Name_var_by_bdd(b), "b");
    EXPECT_EQ(m.Name_var_by_bdd(m.Bdd_not(b)), "b");
    EXPECT_EQ(m.Name_var_by_bdd(m.Bdd_zero()), "0");
    EXPECT_EQ(m.Name_var_by_bdd(m.Bdd_one()), "1");
}

// Each out-of-range query writes one line to stderr and returns a neutral value: an empty handle
// for a bad index, zero for a bad id, an empty string for a name. The renames by bad index or id
// create no name, and the count stays 3.
TEST_F(AbcManager, OutOfRangeQueriesReportAndChangeNothing) {
    bdd r;
    EXPECT_EQ(stderr_of([&] { r = m.Bdd_var_by_index(3); }),
              "calling bddpp_manager::Bdd_var_by_index() with index= 3 :out of range!\n");
    EXPECT_EQ(r, bdd());
    EXPECT_EQ(stderr_of([&] { r = m.Bdd_var_by_id(3); }),
              "calling bddpp_manager::Bdd_var_by_id() with id= 3 :out of range!\n");
    EXPECT_EQ(r, m.Bdd_zero());
    String name = "?";
    EXPECT_EQ(stderr_of([&] { name = m.Name_var_by_index(3); }),
              "calling bddpp_manager::Name_var_by_index() with index= 3 :out of range!\n");
    EXPECT_EQ(name, "");
    EXPECT_EQ(stderr_of([&] { name = m.Name_var_by_id(-1); }),
              "calling bddpp_manager::Name_var_by_id() with id= -1 :out of range!\n");
    EXPECT_EQ(name, "");
    EXPECT_EQ(stderr_of([&] { m.Change_name_by_index(7, "x"); }),
              "calling bddpp_manager::Change_name_by_index() with index= 7 :out of range!\n");
    EXPECT_EQ(stderr_of([&] { m.Change_name_by_id(-2, "x"); }),
              "calling bddpp_manager::Change_name_by_id() with id= -2 :out of range!\n");
    EXPECT_EQ(m.Id_var_by_name("x"), -1);
    EXPECT_EQ(m.Nb_bdd_vars(), 3);
}

// A handle from another manager, or an empty handle, gives -3 from the id and index queries
// together with an error line.
TEST_F(AbcManager, HandleOfAnotherManagerHasNoVariableHere) {
    bddpp_manager other;
    bdd const x = other.New_var_last("x");
    long id = 0, index = 0;
    EXPECT_EQ(stderr_of([&] { id = m.Bdd_if_id(x); }),
              "Error in bddpp_manager::Bdd_if_id(): bad Bdd manager or bdd not initialized!\n");
    EXPECT_EQ(stderr_of([&] { index = m.Index_var_by_bdd(bdd()); }),
              "Error in bddpp_manager::Bdd_if_index(): bad Bdd manager or bdd not initialized!\n");
    EXPECT_EQ(id, -3);
    EXPECT_EQ(index, -3);
}

// The arguments are the order index, the links to the then and else children, the two child nodes
// and an in/out link, reset to 1 before each call since the call writes it. With then linked 1 and
// else -1 to the terminal, index 1 yields b's own node with link 1; swapping the signs yields the
// same node with link -1. Equal children collapse to the terminal. Index -1 also gives the
// terminal, -2 gives null, and nothing new is filed.
TEST_F(AbcManager, FindOrCreateWithTerminalChildren) {
    bdd_node* t = m.Bdd_node_one();
    long const nodes = m.Bdd_total_size();
    int link = 1;
    EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, -1, t, t, link), b.node());
    EXPECT_EQ(link, 1);
    link = 1;
    EXPECT_EQ(m.Find_or_create_bdd_node(1, -1, 1, t, t, link), b.node());
    EXPECT_EQ(link, -1);
    link = 1;
    EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, 1, t, t, link), t);
    EXPECT_EQ(link, 1);
    EXPECT_EQ(m.Find_or_create_bdd_node(-1, 1, 1, b.node(), t, link), t);
    EXPECT_EQ(m.Find_or_create_bdd_node(-2, 1, 1, b.node(), t, link), nullptr);
    EXPECT_EQ(m.Bdd_total_size(), nodes);
}

// The first call builds a node for a with then child b and else child one; the second finds it,
// adds one reference instead of building, and leaves the size unchanged. The test expects global
// id 5 and dependence on ids 0 and 1, from a and its child b.
TEST_F(AbcManager, FindOrCreateFindsTheExistingNode) {
    int link = 1;
    bdd_node* n = m.Find_or_create_bdd_node(0, 1, -1, b.node(), m.Bdd_node_one(), link);
    long const nodes = m.Bdd_total_size();
    int64_t const refs = n->refs;
    link = 1;
    EXPECT_EQ(m.Find_or_create_bdd_node(0, 1, -1, b.node(), m.Bdd_node_one(), link), n);
    EXPECT_EQ(n->refs, refs + 1);
    EXPECT_EQ(m.Bdd_total_size(), nodes);
    EXPECT_EQ(n->global_id, 5);
    EXPECT_EQ(n->depend_on_ids, (std::set<long>{0, 1}));
}

// A node must sit above both children in the order and below the number of variables; each
// violation prints a fatal message and returns null. a is at index 0, so it cannot be the then
// child at index 1, b cannot be its own else child, and index 3 lies past the three variables.
TEST_F(AbcManager, FindOrCreateRefusesBadOrders) {
    int link = 1;
    EXPECT_EQ(stderr_of([&] {
                  EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, 1, a.node(), c.node(), link), nullptr);
              }),
              "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():\n"
              "  index 1 is not less than  its then node index (0)\n");
    EXPECT_EQ(stderr_of([&] {
                  EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, 1, c.node(), b.node(), link), nullptr);
              }),
              "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():\n"
              "  index 1 is not less than  its else node index (1)\n");
    EXPECT_EQ(stderr_of([&] {
                  EXPECT_EQ(m.Find_or_create_bdd_node(3, 1, 1, c.node(), b.node(), link), nullptr);
              }),
              "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():\n"
              "  index 3 is not less than the number of variables (3)\n");
}

// Inserting x before index 0 gives it the next id, 2, but order index 0, and moves a and b down by
// one. Only x's node is added: a AND b is found again unchanged, so nodes built before the
// insertion stay valid in the new order, and a conjunction with x has x on top.
TEST(BddManager, InsertionBeforeMovesLaterVariablesDown) {
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd b = m.New_var_last("b");
    bdd const ab = m.Bdd_and(a, b);
    long const nodes = m.Bdd_total_size();
    bdd x = m.New_var_before(0, "x");
    EXPECT_EQ(m.Id_var_by_name("x"), 2);
    EXPECT_EQ(m.Index_var_by_name("x"), 0);
    EXPECT_EQ(m.Index_var_by_name("a"), 1);
    EXPECT_EQ(m.Index_var_by_name("b"), 2);
    EXPECT_EQ(m.Name_var_by_index(0), "x");
    EXPECT_EQ(m.Bdd_total_size(), nodes + 1);
    EXPECT_EQ(m.Bdd_and(a, b), ab);
    EXPECT_EQ(m.Bdd_total_size(), nodes + 1);
    bdd const xab = m.Bdd_and(ab, x);
    EXPECT_EQ(m.Bdd_if_index(xab), 0);
    EXPECT_EQ(m.Bdd_is_correct(xab), 1);
}

// One insertion run: "after" or "before", the reference index, and the expected names by order
// index afterwards.
struct InsertCase {
    char const* how;
    long index;
    std::vector<std::string> order;  // names by order index afterwards
};

// After index -1 puts x first and after the last index appends it; before index i puts x at i and
// moves the variable that was at i down.
TEST(BddManager, InsertionAfterAndBefore) {
    InsertCase const cases[] = {
        {"after", 0, {"a", "x", "b", "c"}},  {"after", 2, {"a", "b", "c", "x"}},
        {"after", -1, {"x", "a", "b", "c"}}, {"before", 2, {"a", "b", "x", "c"}},
        {"before", 1, {"a", "x", "b", "c"}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.index));
        bddpp_manager m;
        for (char const* n : {"a", "b", "c"}) m.New_var_last(n);
        bdd const x = std::string(c.how) == "after" ? m.New_var_after(c.index, "x")
                                                    : m.New_var_before(c.index, "x");
        EXPECT_EQ(x, m.Bdd_var_by_name("x"));
        for (long i = 0; i < 4; ++i) EXPECT_EQ(m.Name_var_by_index(i), c.order[i]);
    }
}

// A function stands for its top variable: b AND c has top index 1, so x lands at 1 and pushes b to
// 2 and c to 3; inserting after c then puts y at 4.
TEST_F(AbcManager, InsertionRelativeToAFunctionsTopVariable) {
    bdd const x = m.New_var_before(m.Bdd_and(b, c), "x");
    EXPECT_EQ(m.Index_var_by_name("x"), 1);
    bdd const y = m.New_var_after(c, "y");
    EXPECT_EQ(m.Index_var_by_name("y"), 4);
}

// Index 3 lies past the three variables for both insertions; the returned handle has link 1 but no
// node, and no variable is declared.
TEST_F(AbcManager, InsertionWithABadIndexGivesAHandleWithoutNode) {
    bdd r;
    EXPECT_EQ(stderr_of([&] { r = m.New_var_before(3, "x"); }),
              "Error in new_node_var_before(): abnormal index ...\n");
    EXPECT_EQ(r.node(), nullptr);
    EXPECT_EQ(r.link_type(), 1);
    EXPECT_EQ(stderr_of([&] { r = m.New_var_after(3, "x"); }),
              "Error in new_node_var_after(): abnormal id ...\n");
    EXPECT_EQ(r.node(), nullptr);
    EXPECT_EQ(m.Nb_bdd_vars(), 3);
}

// Rename_var takes the new name first: renaming b to bb moves id 1 to bb and frees b. A new name
// already in use, or an old name not found, aborts with a warning and leaves c at id 2. The bulk
// edits that follow, including the v that No_begin_underscore_name puts before a leading
// underscore, must keep name lookups in step.
TEST_F(AbcManager, RenamingKeepsLookupsInStep) {
    m.Rename_var("bb", "b");
    EXPECT_EQ(m.Id_var_by_name("bb"), 1);
    EXPECT_EQ(m.Id_var_by_name("b"), -1);
    EXPECT_EQ(stderr_of([&] { m.Rename_var("a", "c"); }),
              "in bdd_manager::Rename_var(): WARNING a ALREADY DEFINED !\nrenaming process aborted "
              "...\n");
    EXPECT_EQ(
        stderr_of([&] { m.Rename_var("q", "zz"); }),
        "in bdd_manager::Rename_var(): WARNING zz NOT FOUND !\nrenaming process aborted ...\n");
    EXPECT_EQ(m.Name_var_by_id(2), "c");

    m.Change_name_by_index(0, "_a_");
    m.Replace_char_in_all_names('b', 'B');
    m.No_begin_underscore_name();
    EXPECT_EQ(m.Name_var_by_id(0), "v_a_");
    EXPECT_EQ(m.Name_var_by_id(1), "BB");
    EXPECT_EQ(m.Id_var_by_name("v_a_"), 0);
    EXPECT_EQ(m.Id_var_by_name("BB"), 1);
    EXPECT_EQ(m.Id_var_by_name("bb"), -1);
    EXPECT_EQ(m.Id_var_by_name("_a_"), -1);
}

// An empty table counts 0; the test expects 15 for the one-character entry and adds the long
// entry's capacity on top of that.
TEST(BddManager, StringTableMemorySize) {
    String table[] = {"x", String(100, 'y')};
    EXPECT_EQ(String_table_memory_size(table, 0), 0);
    EXPECT_EQ(String_table_memory_size(table, 1), 15);
    EXPECT_EQ(String_table_memory_size(table, 2), 15 + static_cast<long>(table[1].capacity()));
}

// The text form shows manager, link type and node address, then the node signature; an empty
// handle prints zeros and no signature.
TEST_F(AbcManager, HandleTextForm) {
    std::ostringstream out;
    out << m.Bdd_one();
    EXPECT_EQ(out.str(), "adr manager= " + address(&m) + ", link type =1, adr node= " +
                             address(m.Bdd_node_one()) + ", node signature: -1 *2E32 + 4294967295");
    std::ostringstream empty;
    empty << bdd();
    EXPECT_EQ(empty.str(), "adr manager= 0, link type =0, adr node= 0, ");
}

TEST_F(AbcManager, UnusedMembersOnlyReport) {
    bdd r;
    EXPECT_EQ(stderr_of([&] { r = m.Bdd_dup(a); }),
              "Warning: bddpp_manager::Bdd_dup() is became useless ...\n");
    EXPECT_EQ(r, a);
    EXPECT_EQ(stderr_of([&] { m.Bdd_free(a); }),
              "bddpp_manager::Bdd_free() is now became useless\n");
    EXPECT_EQ(stderr_of([&] { m.Bdd_var_reorder(); }),
              "bddpp_manager::Bdd_var_reorder(void) A FAIRE\n");
    EXPECT_EQ(stderr_of([&] { m.Print_bdd_structure(stdout, a); }),
              "bddpp_manager::Print_bdd_structure(FILE * file,bdd f) A FAIRE\n");
}

// The orphan is filed and then has refs forced to 0, so Bdd_gc must drop exactly that entry while
// the referenced a AND b stays and is found again unchanged and correct.
TEST_F(AbcManager, GarbageCollectionFreesOnlyUnusedNodes) {
    bdd const kept = m.Bdd_and(a, b);
    int link = 1;
    bdd_node* orphan = m.Find_or_create_bdd_node(1, 1, -1, c.node(), m.Bdd_node_one(), link);
    orphan->refs = 0;
    std::size_t const before = m.node_map->size();
    m.Bdd_gc();
    EXPECT_EQ(m.node_map->size(), before - 1);
    EXPECT_EQ(m.Bdd_and(a, b), kept);
    EXPECT_EQ(m.Bdd_is_correct(kept), 1);
}

}  // namespace
