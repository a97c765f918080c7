// The indented if/else dump of a diagram.
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"

// Walks the diagram recursively. A shared inner node is printed in full once; later visits print
// only "already found node" with its incremental id. This relies on marks being clear on entry.
void bddpp_manager::Print_bdd_structure_loc(std::ostream& out, int indent, bdd_node* n) {
    if (!n) return;
    // Names are read by variable id from this manager's table.
    Check_own(n, "Print_bdd_structure_loc");
    auto const node_text = [&] {
        out << " (node: " << n->incremental_id << ",index: " << n->var_index() << ")";
    };
    Chars(' ', indent, out);
    if (n->mark) {
        out << "already found node: " << n->incremental_id << bdd_line_end;
        return;
    }
    if (n == node_one) {
        out << "1";
        node_text();
        out << bdd_line_end;
        return;
    }
    // Names are indexed by variable id, not by order index.
    String const& name = var_names[n->var_id];
    if (n->is_variable_node()) {
        out << name;
        node_text();
        out << bdd_line_end;
        return;
    }
    // Only inner nodes are marked, and only after the constant and variable cases have returned,
    // so those leaves are printed at every visit.
    n->mark = 1;
    out << "if " << name;
    node_text();
    out << bdd_line_end;
    Print_bdd_structure_loc(out, indent + 2, n->then_node);
    Chars(' ', indent, out);
    out << "else (not " << name << ")" << bdd_line_end;
    if (n->else_link_type == 1) {
        Print_bdd_structure_loc(out, indent + 2, n->else_node);
    } else {
        Chars(' ', indent + 2, out);
        out << "not(" << bdd_line_end;
        Print_bdd_structure_loc(out, indent + 6, n->else_node);
        Chars(' ', indent + 2, out);
        out << "   )" << bdd_line_end;
    }
}

void bddpp_manager::Print_bdd_structure(std::ostream& out, bdd f) {
    bdd_node* root = f.node();
    // Marks are cleared before numbering, and again after it, so that the printer's own marking of
    // visited inner nodes starts from clear marks.
    Bdd_clear_marks(root);
    Bdd_incremental_id(root, 0);
    Bdd_clear_marks(root);
    if (!root) return;
    if (f.link_type() == 1) {
        Print_bdd_structure_loc(out, 0, root);
    } else {
        out << "not(" << bdd_line_end;
        Print_bdd_structure_loc(out, 5, root);
        out << "   )" << bdd_line_end;
    }
}

void bddpp_manager::Print_bdd_structure(FILE*, bdd) {
    std::cerr << "bddpp_manager::Print_bdd_structure(FILE * file,bdd f) A FAIRE" << bdd_line_end;
}
