// The AND and OR kernels and the operations derived from them.
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"

namespace {

char const* kernel_name(bool is_and) { return is_and ? "Bdd_and" : "Bdd_or"; }

[[noreturn]] void foreign_operand(char const* operation) {
    std::cerr << "ERROR: call bddpp_manager::" << operation << "() with a bdd of another manager"
              << bdd_line_end;
    bdd_internal_error_exit();
}

}  // namespace

void bddpp_manager::Check_own(bdd const& f, char const* operation) {
    // A handle that names no manager and holds no node passes this check.
    bool const foreign =
        (f.manager_ref() && f.manager_ref() != this) || (f.node() && f.node()->manager != this);
    if (foreign) foreign_operand(operation);
}

void bddpp_manager::Check_own(bdd_node const* n, char const* operation) {
    if (n && n->manager != this) foreign_operand(operation);
}

void bddpp_manager::Check_manager(bdd const& f, char const* operation) {
    // This check is stricter than Check_own: the handle must name this manager, so a handle
    // without a manager fails.
    if (f.manager_ref() == this) return;
    std::cerr << "ERROR in bddpp_manager::" << operation << "():" << bdd_line_end;
    std::cerr << "   bdd : " << f << ", is not allocated or associated with a bad BDD manager..."
              << bdd_line_end;
    bdd_internal_error_exit();
}

void bddpp_manager::Kernel_order_error(char const* operation, int a, bdd_node* x, int b,
                                       bdd_node* y, int result_link, bdd_node* result, long i,
                                       long j) {
    std::cerr << "INTERNAL ERROR in " << operation << "(): result has an index ("
              << result->var_index() << ") less than the operands (" << i << ") and (" << j << ")!"
              << bdd_line_end;
    // x, y and result are numbered in one run from cleared marks, so shared nodes get one number
    // across all three structure prints. The marks are then cleared for each of them.
    Bdd_global_clear_marks();
    long k = Bdd_incremental_id(x, 0);
    k = Bdd_incremental_id(y, k);
    Bdd_incremental_id(result, k);
    Bdd_clear_marks(x);
    Bdd_clear_marks(y);
    Bdd_clear_marks(result);
    std::cerr << bdd_line_end << bdd_line_end;
    std::cerr << "x= " << (a == -1 ? "NOT" : "") << bdd_line_end;
    Print_bdd_structure_loc(std::cerr, 5, x);
    std::cerr << "y=" << (b == -1 ? "NOT" : "") << bdd_line_end;
    Print_bdd_structure_loc(std::cerr, 5, y);
    std::cerr << "result=" << (result_link == -1 ? "NOT" : "") << bdd_line_end;
    Print_bdd_structure_loc(std::cerr, 5, result);
    bdd_internal_error_exit();
}

// One recursion serves both kernels: they differ only in their terminal
// cases (the absorbing constant is 0 for AND and 1 for OR).
bdd_node* bddpp_manager::Bdd_kernel(bool is_and, int a, bdd_node* x, int b, bdd_node* y,
                                    int& link) {
    // Null operands end the process. Only the AND kernel also prints the two pointers.
    if (!x || !y) {
        std::cerr << "ERROR: call bddpp_manager::" << kernel_name(is_and)
                  << "() with null reference" << bdd_line_end;
        if (is_and)
            std::cerr << "Bdd_and(" << static_cast<void*>(x) << "," << static_cast<void*>(y) << ")"
                      << bdd_line_end;
        bdd_internal_error_exit();
    }
    if (x->manager != this || y->manager != this) foreign_operand(kernel_name(is_and));
    Step();
    // The neutral link keeps the other operand, the absorbing one wins.
    int const neutral = is_and ? 1 : -1;
    bdd_node* result = nullptr;
    // a and b are the operands' links, +1 plain and -1 complemented. For AND, a terminal with +1
    // is 1 and yields the other operand, while a terminal with -1 is 0 and yields the terminal
    // with link -1. For OR, a terminal with -1 is 0 and yields the other operand. Equal operands
    // with opposite links give the absorbing constant.
    if (x == node_one) {
        result = a == neutral ? y : node_one;
        link = a == neutral ? b : -neutral;
    } else if (y == node_one) {
        result = b == neutral ? x : node_one;
        link = b == neutral ? a : -neutral;
    } else if (x == y) {
        result = a == b ? x : node_one;
        link = a == b ? a : -neutral;
    }
    if (result) {
        // Every returned node gets one more reference, the terminal shortcuts included.
        ++result->refs;
        return result;
    }

    // The operand whose variable comes first in the order is split. Its else part carries its link
    // times the else edge's link, so a = -1 over else link -1 gives +1.
    long const i = x->var_index();
    long const j = y->var_index();
    int then_link = 1;
    int else_link = 1;
    bdd_node* then_part = nullptr;
    bdd_node* else_part = nullptr;
    long top = i;
    if (i < j) {
        then_part = Bdd_kernel(is_and, a, x->then_node, b, y, then_link);
        else_part = Bdd_kernel(is_and, a * x->else_link_type, x->else_node, b, y, else_link);
    } else if (j < i) {
        // The operands are swapped so that the one being split comes first. AND and OR are
        // commutative.
        then_part = Bdd_kernel(is_and, b, y->then_node, a, x, then_link);
        else_part = Bdd_kernel(is_and, b * y->else_link_type, y->else_node, a, x, else_link);
        top = j;
    } else {
        then_part = Bdd_kernel(is_and, a, x->then_node, b, y->then_node, then_link);
        else_part = Bdd_kernel(is_and, a * x->else_link_type, x->else_node, b * y->else_link_type,
                               y->else_node, else_link);
    }
    // Equal children with equal links would make a redundant node, so the child is returned
    // directly with that link.
    if (then_part == else_part && then_link == else_link) {
        result = then_part;
        link = then_link;
    } else {
        // The link is passed by reference to Find_or_create_bdd_node, which gives the resulting
        // link back through it.
        link = 1;
        result = Find_or_create_bdd_node(top, then_link, else_link, then_part, else_part, link);
    }
    ++result->refs;
    // An inner result above both operands means the order was broken. For example, i 2, j 4 and a
    // result at 1 is reported, and the process ends.
    if (result != node_one && result->var_index() < i && result->var_index() < j)
        Kernel_order_error(kernel_name(is_and), a, x, b, y, link, result, i, j);
    return result;
}

bdd_node* bddpp_manager::Bdd_and(int a, bdd_node* x, int b, bdd_node* y, int& link) {
    return Bdd_kernel(true, a, x, b, y, link);
}

bdd_node* bddpp_manager::Bdd_or(int a, bdd_node* x, int b, bdd_node* y, int& link) {
    return Bdd_kernel(false, a, x, b, y, link);
}

bdd bddpp_manager::Bdd_and(bdd f, bdd g) {
    int link = 1;
    // No Check_own runs here. The kernel itself reports null and foreign nodes.
    bdd_node* n = Bdd_and(f.link_type(), f.node(), g.link_type(), g.node(), link);
    return bdd(this, link, n);
}

bdd bddpp_manager::Bdd_or(bdd f, bdd g) {
    int link = 1;
    bdd_node* n = Bdd_or(f.link_type(), f.node(), g.link_type(), g.node(), link);
    return bdd(this, link, n);
}

bdd bddpp_manager::Bdd_not(bdd f) {
    // NOT only flips the link and builds no node. Since no kernel runs, ownership is checked here.
    Check_own(f, "Bdd_not");
    return bdd(this, -f.link_type(), f.node());
}

bdd bddpp_manager::Bdd_nand(bdd f, bdd g) { return Bdd_not(Bdd_and(f, g)); }

bdd bddpp_manager::Bdd_xor(bdd f, bdd g) {
    // XOR takes three kernel runs: two ANDs and an OR.
    bdd const f_and_not_g = Bdd_and(f, Bdd_not(g));
    bdd const not_f_and_g = Bdd_and(Bdd_not(f), g);
    return Bdd_or(f_and_not_g, not_f_and_g);
}

bdd bddpp_manager::Bdd_xnor(bdd f, bdd g) { return Bdd_not(Bdd_xor(f, g)); }

bdd bddpp_manager::Bdd_eq(bdd f, bdd g) { return Bdd_xnor(f, g); }

bdd bddpp_manager::Bdd_implication(bdd f, bdd g) { return Bdd_or(Bdd_not(f), g); }

int bddpp_manager::Bdd_equiv(bdd f, bdd g) { return Bdd_is_one_tautologic(Bdd_xnor(f, g)) ? 1 : 0; }

int bddpp_manager::Bdd_imply(bdd f, bdd g) {
    return Bdd_is_one_tautologic(Bdd_or(Bdd_not(f), g)) ? 1 : 0;
}

// The whole AND is built only to be tested. Disjoint below answers the same question without
// building nodes.
int bddpp_manager::Bdds_excl(bdd f, bdd g) { return Bdd_is_zero_tautologic(Bdd_and(f, g)) ? 1 : 0; }

int bddpp_manager::Bdds_exclude(bdd f, bdd g) { return Bdds_excl(f, g); }

// The AND kernel's recursion, asking only whether every part is 0.
bool bddpp_manager::Disjoint(int a, bdd_node* x, int b, bdd_node* y) {
    Step();
    // A terminal x with -1 is 0, so the pair is disjoint. If x is 1, the pair is disjoint only
    // when y is 0. Each && stops at the first part that is not 0.
    if (x == node_one) return a == -1 || (y == node_one && b == -1);
    if (y == node_one) return b == -1;
    // The same node is disjoint from itself only under opposite links, that is, from its own
    // complement.
    if (x == y) return a != b;
    long const i = x->var_index();
    long const j = y->var_index();
    if (i < j)
        return Disjoint(a, x->then_node, b, y) &&
               Disjoint(a * x->else_link_type, x->else_node, b, y);
    if (j < i)
        return Disjoint(a, x, b, y->then_node) &&
               Disjoint(a, x, b * y->else_link_type, y->else_node);
    return Disjoint(a, x->then_node, b, y->then_node) &&
           Disjoint(a * x->else_link_type, x->else_node, b * y->else_link_type, y->else_node);
}

bool bddpp_manager::Disjoint(bdd f, bdd g) {
    // An empty handle gets the kernel's own message.
    if (!f.node() || !g.node()) return Bdds_excl(f, g) != 0;
    Check_own(f, "Disjoint");
    Check_own(g, "Disjoint");
    return Disjoint(f.link_type(), f.node(), g.link_type(), g.node());
}

// f implies g exactly when f and NOT g have no common assignment.
bool bddpp_manager::Implies(bdd f, bdd g) { return Disjoint(f, Bdd_not(g)); }
