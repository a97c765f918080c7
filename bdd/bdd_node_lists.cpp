// Sizes and line-per-node listings of one or several diagrams.
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"

namespace {

// This is the number left by the last numbering walk. A null child is shown as -3.
long child_number(bdd_node const* child) { return child ? child->incremental_id : -3; }

}  // namespace

long bddpp_manager::Bdd_node_size(bdd_node* n) {
    // Stale marks would make the numbering skip nodes. Afterwards the nodes are left numbered,
    // which the line printers rely on.
    Bdd_clear_marks(n);
    return Bdd_incremental_id(n, 0);
}

long bddpp_manager::Bdd_size(bdd f) { return Bdd_node_size(f.node()); }

void bddpp_manager::Bdd_clear_marks(bdd f) { Bdd_clear_marks(f.node()); }

void bddpp_manager::Print_node_line(std::ostream& out, bdd_node* n, long index) {
    // The format is "number: index:then-number:else-number,link". For example, "4: 2:1:3,-1" is
    // node 4 on index 2 with children 1 and 3 and a complemented else edge.
    out << n->incremental_id << ": " << index << ":" << child_number(n->then_node) << ":"
        << child_number(n->else_node) << "," << n->else_link_type;
}

std::ostream& bddpp_manager::Print_bdd_node(std::ostream& out, bdd_node* n) {
    if (n) Print_node_line(out, n, n->var_index());
    return out;
}

void bddpp_manager::Print_bdd_node(std::ostream& out, bdd_node* n, long const* labels) {
    if (!n) return;
    long const index = n->var_index();
    // The terminal prints its own index, -1, because labels cannot be indexed with it.
    Print_node_line(out, n, n == node_one ? index : labels[index]);
}

void bddpp_manager::Print_bdd_node_with_adress(std::ostream& out, bdd_node* n) {
    if (!n) return;
    auto const child = [&](bdd_node const* c) {
        if (c)
            out << static_cast<void const*>(c);
        else
            out << -3;
    };
    out << static_cast<void const*>(n) << ": " << n->var_index() << ":";
    child(n->then_node);
    out << ":";
    child(n->else_node);
    out << "," << n->else_link_type;
}

void bddpp_manager::Print_nodes_loc(std::ostream& out, bdd_node* n, long const* labels) {
    // This is a preorder walk that marks each printed node, so a shared node prints once. It needs
    // the marks cleared beforehand and leaves them set.
    if (!n || n->mark) return;
    if (labels)
        Print_bdd_node(out, n, labels);
    else
        Print_bdd_node(out, n);
    out << bdd_line_end;
    n->mark = 1;
    Print_nodes_loc(out, n->then_node, labels);
    Print_nodes_loc(out, n->else_node, labels);
}

void bddpp_manager::Print_bdd_by_nodes_list_loc(std::ostream& out, bdd_node* n) {
    Print_nodes_loc(out, n, nullptr);
}

void bddpp_manager::Print_bdd_by_nodes_list_loc(std::ostream& out, bdd_node* n,
                                                long const* labels) {
    Print_nodes_loc(out, n, labels);
}

void bddpp_manager::Print_bdd_by_nodes_list(std::ostream& out, bdd f) {
    long const count = Bdd_node_size(f.node());
    out << "nombre de noeud trouves: " << count << bdd_line_end;
    // Marks are cleared again after numbering, so the printing walk, which skips marked nodes,
    // reaches every node.
    Bdd_clear_marks(f.node());
    Print_nodes_loc(out, f.node(), nullptr);
}

void bddpp_manager::Print_bdd_by_nodes_list(std::ostream& out, bdd f, long const* labels) {
    // The count is discarded. The call is made only to number the nodes.
    Bdd_node_size(f.node());
    Bdd_clear_marks(f.node());
    Print_nodes_loc(out, f.node(), labels);
}

void bddpp_manager::Clear_functions(std::list<bdd> const& functions) {
    for (bdd const& f : functions) Bdd_clear_marks(f.node());
}

// Numbers the nodes of all functions together, shared nodes once, and
// returns the count.
long bddpp_manager::Number_functions(std::list<bdd> const& functions) {
    Clear_functions(functions);
    long next = 0;
    // Each numbering starts where the previous function's stopped. Handles with a null node are
    // skipped.
    for (bdd const& f : functions)
        if (f.node()) next = Bdd_incremental_id(f.node(), next);
    return next;
}

void bddpp_manager::Print_bdds_list_by_nodes_list(std::ostream& out,
                                                  std::list<bdd> const& functions) {
    if (!functions.empty()) Number_functions(functions);
    out << "bdd_vars: " << bdd_line_end;
    // Variable names are written in id order, separated by commas. An empty list still gets both
    // headers.
    for (long id = 0; id < nb_bdd_vars; ++id) out << (id ? "," : "") << var_names[id];
    out << ";" << bdd_line_end;
    out << "bdd_nodes: " << bdd_line_end;
    if (functions.empty()) return;
    Clear_functions(functions);
    for (bdd const& f : functions) Print_nodes_loc(out, f.node(), nullptr);
}

void bddpp_manager::Print_bdds_list_by_nodes_list(std::ostream& out,
                                                  std::list<bdd> const& functions,
                                                  long const* labels) {
    long const count = functions.empty() ? 0 : Number_functions(functions);
    // The first line is the number of distinct nodes across all the functions.
    out << count << bdd_line_end;
    if (functions.empty()) return;
    Clear_functions(functions);
    for (bdd const& f : functions) Print_nodes_loc(out, f.node(), labels);
}

void Print_bdd_node(std::ostream& out, bdd_node* n) {
    if (n && n->manager) n->manager->Print_bdd_node(out, n);
}
