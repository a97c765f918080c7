// The decision-diagram manager: variables, the terminal node, the unique
// table of inner nodes, and the operations on functions held in handles.
//
// Variables have an id (creation order, never changes) and an order index
// (position in the variable order, 0 at the top). Every inner node is
// unique under its key, so results are canonical and compared by handle
// equality. There is no cache of operation results and no reclamation:
// nodes live until the manager is destroyed, and every handle on them must
// be destroyed before it. Diagnostics are lines on the standard error
// stream; internal errors end the process with status 1, and so do the
// limits of the node keys unless the manager stops at them (bdd_limits.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Stringpp.h"
#include "bdd_handle.h"
#include "bdd_limits.h"
#include "bdd_node.h"
#include "bdd_unique_table.h"

class bddpp_manager {
public:
    bddpp_manager();
    ~bddpp_manager();
    bddpp_manager(bddpp_manager const&) = delete;
    bddpp_manager& operator=(bddpp_manager const&) = delete;

    // ---- Variables ------------------------------------------------------
    // A variable function is the positive handle on the variable's node. A
    // name already declared returns that variable and changes nothing.

    // Appends a variable at the end of the order.
    bdd New_var_last(String const& name);
    bdd_node* New_node_var_last(String const& name);
    // Inserts a variable at the order index (or at the index of x's top
    // variable), moving that variable and all below it one place down. A
    // bad index: message, handle with no node (link +1).
    bdd New_var_before(long index, String const& name);
    bdd New_var_before(bdd x, String const& name);
    // Inserts just after the order index (or after x's top variable).
    bdd New_var_after(long index, String const& name);
    bdd New_var_after(bdd x, String const& name);
    bdd_node* New_node_var_before(long index, String const& name);
    bdd_node* New_node_var_after(long index, String const& name);

    bdd Bdd_one();   // (terminal, +1)
    bdd Bdd_zero();  // (terminal, -1)
    bdd_node* Bdd_node_one() { return node_one; }

    // Out of range: message, constant 0.
    bdd Bdd_var_by_id(long id);
    // -1: constant 1; other out-of-range values: message, empty handle.
    bdd Bdd_var_by_index(long index);
    // Unknown name: constant 0.
    bdd Bdd_var_by_name(String const& name);
    long Index_var_by_name(String const& name);  // -1 when unknown
    long Id_var_by_name(String const& name);     // -1 when unknown
    // Out of range: message, "".
    String Name_var_by_index(long index);
    String Name_var_by_id(long id);
    // Name of f's top variable; "1" / "0" for the constants; any other
    // handle without a variable of this manager is an internal error.
    String Name_var_by_bdd(bdd f);
    // var_id of f's node (-1 for a constant); -3 and a message for a handle
    // of another manager or of none.
    long Bdd_if_id(bdd f);
    long Id_var_by_bdd(bdd f);
    // Order index of f's top variable (-1 for a constant); -3 likewise.
    long Bdd_if_index(bdd f);
    long Index_var_by_bdd(bdd f);
    long Nb_bdd_vars() const { return nb_bdd_vars; }
    // next_global_id: one more than the number of nodes ever created.
    long Bdd_total_size() const { return next_global_id; }

    // ---- Limits and memory account (bdd_limits.h) -------------------------

    // From now on, a new variable past the 4,096 of the node keys, a node
    // whose child has a global id past their 2^20, or holding more than
    // memory_budget bytes throws bdd_limit_reached instead of ending the
    // process (or growing without end).
    void Stop_at_limits(std::size_t memory_budget);
    // The heap held for nodes, trees and the lists of covers in progress.
    std::size_t Held_bytes() const { return held_bytes; }
    // Adds to the account; past the budget of a manager that stops at its
    // limits, throws bdd_limit_reached and adds nothing.
    void Charge(std::size_t bytes);
    // Adds what is already built, whatever the budget (a node).
    void Hold(std::size_t bytes) { held_bytes += bytes; }
    void Release(std::size_t bytes) { held_bytes -= bytes; }
    // A cover about to pass Max_number_of_terms() products: a manager that
    // stops at its limits throws bdd_limit_reached; otherwise this returns
    // and the caller ends the process with its own message.
    void Stop_at_product_limit();

    // The poll of the long loops (bdd_limits.h); empty: none. The poll may
    // run the caller's own work (a window's events), not this manager's.
    void Set_poll(std::function<bool()> poll);
    // One step of a long loop: every bdd_poll_interval steps the poll is
    // called, and bdd_stopped thrown when it answers true.
    void Step() {
        if (++steps >= bdd_poll_interval) Poll_now();
    }

    // ---- Names of variables ---------------------------------------------
    // Each keeps name_to_id in step with var_names.

    // Refuses a new_name already declared, reports an unknown old_name.
    void Rename_var(String const& new_name, String const& old_name);
    void Replace_char_in_all_names(char from, char to);
    // Out of range: message, nothing changed.
    void Change_name_by_index(long index, String const& name);
    void Change_name_by_id(long id, String const& name);
    // Prefixes "v" to every name beginning with "_".
    void No_begin_underscore_name();

    // ---- Unique table and traversal helpers ------------------------------

    // The one way inner nodes are made. index: order index of the node's
    // variable; then_link / else_link: links under which the children are
    // wanted; link: in-out factor (pass 1, receive the result's link).
    //   index -1 -> terminal; index < -1 -> null
    //   both children terminal: same links -> terminal, else the variable's
    //   own node (never built twice)
    //   a child not later in the order, or index past the variables:
    //   message, null
    //   found: the node, use counter raised; else a new node.
    bdd_node* Find_or_create_bdd_node(long index, int then_link, int else_link, bdd_node* then_node,
                                      bdd_node* else_node, int& link);
    void Map_integrate(bdd_node* n);
    void Map_suppress(bdd_node* n);
    void Bdd_global_clear_marks();
    void Bdd_clear_marks(bdd_node* n);
    // Numbers the unmarked nodes below n in preorder (then before else)
    // from k, marking them; returns the next free number.
    long Bdd_incremental_id(bdd_node* n, long k);
    void Chars(char c, int n, std::ostream& out);

    // Handles count their own uses: duplicating returns the handle and
    // freeing does nothing; each says so on stderr.
    bdd Bdd_dup(bdd f);
    void Bdd_free(bdd f);
    void Bdd_var_reorder();  // "A FAIRE" placeholder
    // Frees unused nodes (use counter <= 0) that are neither a variable's
    // own node nor a variable's association.
    void Bdd_gc();

    // ---- Boolean kernels -------------------------------------------------
    // (a·x) AND (b·y), (a·x) OR (b·y): the node of the result, its link in
    // link. Null operand or a node of another manager: message, status 1.
    //   AND: 1·y = y, 0·y = 0, x·x = x, x·NOT x = 0
    //   OR:  1+y = 1, 0+y = y, x+x = x, x+NOT x = 1
    // Otherwise split on the earlier variable (then part first) and build
    // the node, or return the part when both parts are equal.
    bdd_node* Bdd_and(int a, bdd_node* x, int b, bdd_node* y, int& link);
    bdd_node* Bdd_or(int a, bdd_node* x, int b, bdd_node* y, int& link);

    // ---- Operations on handles --------------------------------------------
    bdd Bdd_and(bdd f, bdd g);          // f AND g
    bdd Bdd_or(bdd f, bdd g);           // f OR g
    bdd Bdd_not(bdd f);                 // NOT f, constant time (flips the link)
    bdd Bdd_nand(bdd f, bdd g);         // NOT (f AND g)
    bdd Bdd_xor(bdd f, bdd g);          // (f AND NOT g) OR (NOT f AND g), in that order
    bdd Bdd_xnor(bdd f, bdd g);         // NOT (f XOR g)
    bdd Bdd_eq(bdd f, bdd g);           // f XNOR g
    bdd Bdd_implication(bdd f, bdd g);  // NOT f OR g
    int Bdd_equiv(bdd f, bdd g);        // 1 when f XNOR g = 1
    int Bdd_imply(bdd f, bdd g);        // 1 when NOT f OR g = 1
    int Bdds_excl(bdd f, bdd g);        // 1 when f AND g = 0
    int Bdds_exclude(bdd f, bdd g);     // same as Bdds_excl
    // Bdd_imply and Bdds_excl of the covers: the same answers, found by a
    // walk of both diagrams that makes no node.
    bool Implies(bdd f, bdd g);
    bool Disjoint(bdd f, bdd g);

    // ---- Constant and shape tests (compare nodes and links only) ---------
    bool Bdd_is_tautology(bdd f, int v);  // v != 0: f = 1; v = 0: f = 0
    bool Bdd_is_tautology(bdd f);         // f = 1 or f = 0
    bool Bdd_is_one_tautologic(bdd f);    // f = 1
    bool Bdd_is_zero_tautologic(bdd f);   // f = 0
    bool Bdd_is_var(bdd f);               // f = x for a variable x
    bool Bdd_is_negvar(bdd f);            // f = NOT x
    // Constants are cubes; otherwise one cofactor is 0 and the other a cube
    // (then cofactor tested first).
    bool Bdd_is_cube(bdd f);

    // ---- Cofactors and top variable -------------------------------------
    // f with its top variable x set to 1 / 0. Constants: the constant
    // itself (then(0) = else(0) = 0, then(1) = else(1) = 1).
    bdd Bdd_then(bdd f);
    bdd Bdd_else(bdd f);
    // The positive function of f's top variable; constant: message, 0.
    bdd Bdd_if(bdd f);

    // ---- Support --------------------------------------------------------
    // 1 when n's variable is x's, 0 when n is the terminal, else whether x's
    // variable is in n's support; nodes not both of this manager: message, 0.
    int Bdd_node_depends_on(bdd_node* n, bdd_node* x);
    int Bdd_depends_on(bdd f, bdd x);  // f depends on x's top variable
    // 0 for an index outside the variables.
    int Variable_awaited(bdd f, long index);
    // Ids / order indices of f's support; another manager: message, {}.
    std::set<long> set_of_id_depend_on(bdd f);
    std::set<long> set_of_index_depend_on(bdd f);
    // present[i] = 1 when the variable at order index i is in f's support,
    // else 0 (nb_bdd_vars entries).
    void Present_variables(bdd f, int* present);
    int exists_common_variables(bdd& f, bdd& g);

    // Indented if/else dump of the diagram below n (marks nodes, reads
    // their incremental ids); a null node writes nothing.
    void Print_bdd_structure_loc(std::ostream& out, int indent, bdd_node* n);

    // ---- Graph dumps, statistics, checks ---------------------------------
    // A node line is "<n>: <index>:<then n>:<else n>,<else link>", numbers
    // from Bdd_incremental_id, -3 for a missing child.

    // Count of distinct nodes below n, terminal included (renumbers them).
    long Bdd_node_size(bdd_node* n);
    long Bdd_size(bdd f);
    void Bdd_clear_marks(bdd f);
    std::ostream& Print_bdd_node(std::ostream& out, bdd_node* n);  // null: nothing
    void Print_bdd_node_with_adress(std::ostream& out, bdd_node* n);
    // labels[order index] written in place of the index (terminal keeps -1).
    void Print_bdd_node(std::ostream& out, bdd_node* n, long const* labels);
    void Print_bdd_by_nodes_list_loc(std::ostream& out, bdd_node* n);
    void Print_bdd_by_nodes_list_loc(std::ostream& out, bdd_node* n, long const* labels);
    // "nombre de noeud trouves: <n>", then the node lines.
    void Print_bdd_by_nodes_list(std::ostream& out, bdd f);
    void Print_bdd_by_nodes_list(std::ostream& out, bdd f, long const* labels);
    // "bdd_vars: ", the names, "bdd_nodes: ", then the node lines of every
    // function, shared nodes once.
    void Print_bdds_list_by_nodes_list(std::ostream& out, std::list<bdd> const& functions);
    void Print_bdds_list_by_nodes_list(std::ostream& out, std::list<bdd> const& functions,
                                       long const* labels);
    void Print_bdd_structure(std::ostream& out, bdd f);
    void Print_bdd_structure(FILE* file, bdd f);  // "A FAIRE" placeholder
    // Empty handle: warning, 0.
    int Bdd_is_correct(bdd f);
    String Bdd_version();  // "4.3"
    void Bdd_stats(std::ostream& out);

    // ---- Expression parser, covers and printers ---------------------------
    // Condition text to function (the syntax of parse_exp_bdd.y). Empty
    // text: constant 0, *err 0. Invalid text: diagnostics, constant 0,
    // *err 1 (2 when the parse stack is exhausted). The two-argument form
    // refuses a priority prefix; the other returns it in *prio (0 if none).
    bdd Parse_expression(String const& text, int* err);
    bdd Parse_expression(String const& text, int* prio, int* err);

    // Covers: products (cubes) whose OR is f, returned in a container that
    // grows as needed, never past Max_number_of_terms() (status 1 beyond).
    // sop_method: 0 disjoint cubes, 1 expanded and irredundant, 2 essential
    // primes first, 3 as 0; any other value as 0. Returns the count.
    static int Max_number_of_terms() { return 1000000; }
    int Bdd_sop(bdd f, std::vector<bdd>& products, int sop_method);
    int Bdd_sop_0(bdd f, std::vector<bdd>& products);
    int Bdd_sop_1(bdd f, std::vector<bdd>& products);
    int Bdd_sop_2(bdd f, std::vector<bdd>& products);
    int Bdd_sop_3(bdd f, std::vector<bdd>& products);
    // Every prime implicant of f; a constant gives itself.
    int Bdd_prime_implicants(bdd f, std::vector<bdd>& primes);
    // The primes of f split into essential and redundant, in prime order.
    void Bdd_essential_implicants(bdd f, std::vector<bdd>& essential, std::vector<bdd>& redundant);

    // Cubes. A literal array has nb_bdd_vars entries by order index:
    // 1 positive literal, 0 negative literal, 2 absent.
    int Bdd_OneSat(bdd_node* n, int link, std::vector<int>& literals);
    bdd Bdd_satisfy(bdd f);  // the cube of f's first path to 1
    bdd Literals_to_bdd(std::vector<int> const& literals);
    // AND of vars[i] (bit i of m set) or NOT vars[i]; m < 0: constant 0.
    bdd Minterm(int m, int count, bdd const* vars);
    void Bdd_node_to_literals(int link, bdd_node* n, std::vector<int>& literals);
    void Bdd_to_literals(bdd f, std::vector<int>& literals);
    bdd Bdd_one_implicant(bdd f);
    // f restricted by a literal array or by a cube.
    bdd_node* Bdd_cube_reduce(int link, bdd_node* n, std::vector<int> const& literals,
                              int& out_link);
    bdd_node* Bdd_cube_reduce(int link, bdd_node* n, int cube_link, bdd_node* cube, int& out_link);
    bdd Bdd_cube_reduce(bdd f, bdd cube);
    bdd Bdd_exist(bdd f, bdd x);             // x a variable (either polarity); else f
    bdd Bdd_reduce(bdd f, bdd g);            // f simplified under the assertion g
    bdd Bdd_swap_vars(bdd f, bdd x, bdd y);  // "A FAIRE" placeholder: constant 0

    // Printers. A product reads its literals in order-index order: the
    // and-string between literals, a negated variable as not-string,
    // prefix, name, suffix, close-string. A cover joins its products with
    // the or-string; no product reads "0". Stream forms write no line end.
    String Print_product_to_String_pref_suff(char const* and_s, char const* not_s,
                                             char const* close_s, bdd f, char const* prefix,
                                             char const* suffix);
    String Print_product_to_String(char const* and_s, char const* not_s, char const* close_s,
                                   bdd f);
    void Print_product(char const* and_s, char const* not_s, char const* close_s, std::ostream& out,
                       bdd f);
    void Print_product_pref_suff(char const* and_s, char const* not_s, char const* close_s,
                                 std::ostream& out, bdd f, char const* prefix, char const* suffix);
    String Print_sop_to_String_pref_suff(char const* or_s, char const* and_s, char const* not_s,
                                         char const* close_s, bdd f, char const* prefix,
                                         char const* suffix, int sop_method);
    String Print_sop_to_String(char const* or_s, char const* and_s, char const* not_s,
                               char const* close_s, bdd f, int sop_method);
    void Print_sop(char const* or_s, char const* and_s, char const* not_s, char const* close_s,
                   std::ostream& out, bdd f, int sop_method);
    void Print_sop_pref_suff(char const* or_s, char const* and_s, char const* not_s,
                             char const* close_s, std::ostream& out, bdd f, char const* prefix,
                             char const* suffix, int sop_method);
    String Print_sop_to_ESTEREL_String(bdd f, int sop_method);
    String Print_sop_to_VHDL_String(bdd f, int sop_method);
    // Each variable as array_name[order index].
    void Print_cat_product(char const* and_s, char const* not_s, char const* close_s,
                           std::ostream& out, bdd f, String const& array_name);
    void Print_cat_sop(char const* or_s, char const* and_s, char const* not_s, char const* close_s,
                       std::ostream& out, bdd f, String const& array_name, int sop_method);
    // Each literal as an integer code from codes (by order index), shifted
    // by offset; an index without a code: message, status 1.
    void Print_cat_product(std::ostream& out, bdd f, std::map<long, int>& codes, int offset,
                           bool flag);

    // ==== Further operations, node networks, tables, copies, associations ====
    // (defined in bdd_further_ops.cpp, bdd_node_networks.cpp,
    // bdd_cover_tables.cpp, bdd_manager_copy.cpp, bdd_assoc.cpp)

    // -- Further operations on functions (each returns a new handle) --
    // (f AND g) OR (NOT f AND h): ite(1, g, h) = g, ite(0, g, h) = h.
    bdd Bdd_ite(bdd f, bdd g, bdd h);
    // ite(x, g, h), x = the variable at the order index under link (+1 / -1);
    // index -1: x is the constant of that link; any other bad index:
    // message, then the AND kernel's null-reference stop.
    bdd Bdd_ite(int link, long index, bdd g, bdd h);
    bdd Bdd_nor(bdd f, bdd g);  // NOT (f OR g)
    // f with the variable v replaced by g; v not a positive variable:
    // warning, constant 0. compose(x AND y, y, NOT x) = 0.
    bdd Bdd_compose(bdd f, bdd v, bdd g);
    bdd Bdd_compose_loc(bdd f, bdd v, bdd g);  // the recursion, v not tested
    // Simultaneous renaming: the variable at index i becomes the variable at
    // map[i] (-1: the constant 1); need not be one-to-one nor keep the
    // order. Constants unchanged. An entry out of range stops the process.
    bdd Bdd_replace_vars(bdd f, long const* map);
    // Every variable of order index n or more abstracted existentially;
    // constants unchanged; n = 0 turns any non-constant function into 1.
    bdd Bdd_keep_first_variables(bdd f, long n);
    // f universally quantified over the variable of v (either polarity);
    // v not a literal, or f not depending on it: f.
    bdd Bdd_forall(bdd f, bdd v);
    // f enlarged, variable by variable (increasing id), while it stays
    // disjoint from c; a constant f is returned as it is.
    bdd Bdd_simplify(bdd f, bdd c);
    // As Bdd_simplify over the support ids below the top variable's index
    // (none when ids equal indices: f).
    bdd Bdd_simplify2(bdd f, bdd c);
    // Bdd_simplify prime implicant by prime implicant, then their OR; k unused.
    bdd Bdd_simplify3(bdd f, bdd c, int k);
    // The variable at index occurs in f and f with it set to 1 (true) or 0
    // (false) is satisfiable; an index out of range or absent variable: 0.
    int Variable_true_awaited(bdd f, long index);
    int Variable_false_awaited(bdd f, long index);
    // Bit i set when minterm i of v[0..n-1] implies f (bit k of i: v[k]);
    // n outside 0..4: message, 0. n = 0: 1 for the constant 1, else 0.
    int Id_function_by_bdd(bdd f, int n, bdd const* v);
    // OR of minterm i for each set bit i of id (a bit at 2^n or more takes
    // the low n bits of its position); id 0: constant 0.
    bdd Bdd_function_by_id(unsigned long id, int n, bdd const* v);

    // -- Node network printers: one line (block) per node, children first,
    // each node once; marked nodes are skipped, written nodes marked. The
    // root handle's link is not applied (the caller complements). --
    // Evaluation code, array form A[g] (9 texts: fixed indentation, two
    // blanks, three for the terminal; 10 texts: the indentation text).
    void Print_node_for_eval(String const& or_s, String const& and_s, String const& not_open,
                             String const& not_close, String const& var_prefix,
                             String const& var_suffix, String const& constant, String const& end,
                             String const& array, std::ostream& out, bdd_node* n);
    void Print_node_for_eval(String const& or_s, String const& and_s, String const& not_open,
                             String const& not_close, String const& var_prefix,
                             String const& var_suffix, String const& constant, String const& end,
                             String const& indent, String const& array, std::ostream& out,
                             bdd_node* n);
    // The same with scalars base_g.
    void Print_node_for_eval_arrayless(String const& or_s, String const& and_s,
                                       String const& not_open, String const& not_close,
                                       String const& var_prefix, String const& var_suffix,
                                       String const& constant, String const& end,
                                       String const& base, std::ostream& out, bdd_node* n);
    void Print_node_for_eval_arrayless(String const& or_s, String const& and_s,
                                       String const& not_open, String const& not_close,
                                       String const& var_prefix, String const& var_suffix,
                                       String const& constant, String const& end,
                                       String const& indent, String const& base, std::ostream& out,
                                       bdd_node* n);
    // NuSMV definitions P_g := ...; the terminal is TRUE.
    void Print_node_for_eval_NUSMV(String const& var_prefix, String const& var_suffix,
                                   String const& indent, String const& prefix, std::ostream& out,
                                   bdd_node* n);
    // VHDL A(g) <= ...; the terminal is '1'; a variable's own node writes
    // nothing (Print_node_for_eval_VHDL_input drives it).
    void Print_node_for_eval_VHDL(String const& array, std::ostream& out, bdd_node* n);
    // A(g) <= prefix name suffix; for the named variable's node (marks it);
    // an unknown name writes nothing.
    void Print_node_for_eval_VHDL_input(String const& var_prefix, String const& var_suffix,
                                        String const& array, std::ostream& out, String const& name);
    // A(g) <= '0'; for the named variable's node (does not mark it).
    void Print_node_for_eval_VHDL_reset_input(String const& array, std::ostream& out,
                                              String const& name);
    // BLIF .names blocks over P_g, each followed by an empty line.
    void Print_node_for_eval_BLIF(String const& var_prefix, String const& var_suffix,
                                  String const& prefix, std::ostream& out, bdd_node* n);

    // -- Cover tables, truth tables, evaluation. A literal array has one int
    // per order index: 1 true, 0 false, 2 free. --
    // Header (head, each support variable as prefix name suffix " ", the
    // output prefix name(v) suffix, head_end), then one row per product of
    // the cover: 1 / 0 / - per column, each followed by col_sep, then " 1",
    // row_sep between rows and end after the last. A constant f: "0" or "1"
    // then end.
    void PLA_print_pref_suff(std::ostream& out, bdd v, bdd f, String const& prefix,
                             String const& suffix, String const& head, String const& head_end,
                             String const& row_sep, String const& end, String const& col_sep,
                             int sop_method);
    // The same with numbers[order index] in place of each name.
    void PLA_print_pref_suff_with_renaming(std::ostream& out, bdd v, bdd f, String const& prefix,
                                           String const& suffix, String const& head,
                                           String const& head_end, String const& row_sep,
                                           String const& end, String const& col_sep, int sop_method,
                                           long const* numbers);
    // ".names  a b x" / "10 1" for x = a AND NOT b.
    void BLIF_print(std::ostream& out, bdd v, bdd f, int sop_method);
    // "3 5 7:" / "1 0  1;" for 7 = 3 AND NOT 5.
    void LEC_print(std::ostream& out, long const* numbers, bdd v, bdd f, int sop_method);
    // out[i] = '1' / '0' / '?' for f under minterm i of vars[0..n-1] ('?':
    // f still depends on other variables); no terminator. n outside 0..30:
    // message, nothing written.
    void Truth_table(bdd f, int n, bdd const* vars, char* out);
    // The same with handles: 1, 0 or the restricted function.
    void Bdd_truth_table(bdd f, int n, bdd const* vars, bdd* out);
    // f with every variable of value 0 or 1 fixed; all 2: f.
    bdd Bdd_eval(bdd f, std::vector<int> const& literals);
    // 1 / 0 when f's value does not depend on the free variables, else 2
    // (entries past the end of literals count as free).
    int Bdd_eval_for_literal(bdd f, std::vector<int> const& literals);

    // -- Copies: a manager with the same names, ids and order as other,
    // and only its terminal and variable nodes. See also bdd_copy.h. --
    explicit bddpp_manager(bddpp_manager* other);

    // -- Variable associations: a function per variable (complement kept);
    // an unassociated variable is associated with itself. --
    // Associates g with the variable v, first substituting into g the
    // associations that do not depend on their own variable, then into
    // them g when g does not depend on v. v and g the same constant:
    // nothing; v no positive variable otherwise: message, status 1.
    void Bdd_assoc_bdd_to_var(bdd g, bdd v);
    // f after one substitution of associations; loop receives -1, or the
    // order index of a self-dependent variable met (the last one).
    bdd Bdd_follow_assoc(bdd f, int& loop);
    // "<name> --> <association>" per variable.
    void debug_variables(std::ostream& out);
    // "<name> = <g>" without a self-dependent variable (name: f's variable,
    // "f" when f is no variable), else its two stability points or the
    // oscillation and stabilisation conditions.
    void Print_Fixes_Points(std::ostream& out, bdd f);

private:
    int Variable_awaited_with(bdd f, long index, int value);
    bdd Association_by_id(long id);
    void Set_association_by_id(long id, bdd const& g);
    std::vector<int> assoc_links;  // link of each association, by id (+1 when absent)
    void Eval_network(String const& or_s, String const& and_s, String const& not_open,
                      String const& not_close, String const& var_prefix, String const& var_suffix,
                      String const& constant, String const& end, String const& terminal_indent,
                      String const& indent, String const& open, String const& close,
                      std::ostream& out, bdd_node* n);
    void PLA_print_table(std::ostream& out, bdd v, bdd f, String const& prefix,
                         String const& suffix, String const& head, String const& head_end,
                         String const& row_sep, String const& end, String const& col_sep,
                         int sop_method, long const* numbers);
    void Vhdl_input_scan(String const& array, std::ostream& out, String const& name,
                         String const& value, bool mark);

public:
    // ==== end of further operations ====

    // ---- State (read by the package's own operations) --------------------
    long nb_bdd_vars = 0;
    long vars_capacity = 16;  // length of the per-variable arrays; doubles when full
    long next_global_id = 2;
    std::vector<String> var_names;       // by variable id
    std::vector<bdd_node*> var_nodes;    // single-variable node, by id
    std::vector<long> id_to_index;       // order index, by id
    std::vector<long> index_to_id;       // id, by order index
    std::vector<bdd_node*> assoc_nodes;  // associated node, by id
    std::unique_ptr<bdd_unique_table> node_map;
    std::map<String, long> name_to_id;
    bdd_node* node_one = nullptr;

private:
    friend class bdd_scratch;
    // The nodes made while a scratch scope lives (bdd_scratch.h), oldest
    // first; its capacity is held in the memory account.
    std::vector<bdd_node*> scratch_log;
    std::size_t scratch_log_bytes = 0;
    int scratch_depth = 0;
    void Log_scratch(bdd_node* n);
    void Release_scratch_log();
    bool Disjoint(int a, bdd_node* x, int b, bdd_node* y);

    bool stops_at_limits = false;
    std::size_t memory_budget = 0;
    std::size_t held_bytes = 0;
    std::function<bool()> poll_;
    unsigned steps = 0;
    void Poll_now();
    // In stop mode, throws when the account has passed the budget (after a
    // node is made: the node stays, valid).
    void Check_budget();

    void Grow_var_arrays();
    // Declares name at order index s (s = nb_bdd_vars: at the end), or
    // returns the node of the variable already called so.
    bdd_node* New_var_node(long s, String const& name);
    // Internal error when f holds a node of another manager.
    void Check_own(bdd const& f, char const* operation);
    // Internal error when n (not null) belongs to another manager or none.
    void Check_own(bdd_node const* n, char const* operation);
    // Internal error when f's manager is not this one (none included).
    void Check_manager(bdd const& f, char const* operation);
    bdd_node* Bdd_kernel(bool is_and, int a, bdd_node* x, int b, bdd_node* y, int& link);
    [[noreturn]] void Kernel_order_error(char const* operation, int a, bdd_node* x, int b,
                                         bdd_node* y, int result_link, bdd_node* result, long i,
                                         long j);
    void Print_node_line(std::ostream& out, bdd_node* n, long index);
    void Print_nodes_loc(std::ostream& out, bdd_node* n, long const* labels);
    long Number_functions(std::list<bdd> const& functions);
    void Clear_functions(std::list<bdd> const& functions);
};

// Sum of the capacities of n strings (an inline string counts 15); 0 for
// n <= 0.
long String_table_memory_size(String* table, int n);

// The member form of n's own manager; nothing for a null node.
void Print_bdd_node(std::ostream& out, bdd_node* n);

String Bdd_version();  // "4.3"

// Disjoint-cube cover of f as " + ", " . " and "!", through f's manager.
void Print_debug_bdd(std::ostream& out, bdd f);
