// Node networks: one assignment per node, in the syntax of a target
// language, children before their node so that every line refers only to
// nodes already written. Marks make each node appear once per network.
#include <iostream>

#include "bddpp.h"

namespace {

// The global id is written as unsigned 32-bit text.
String Id_text(long g) { return unslong2S(static_cast<uint32_t>(g)); }

// Skips null and marked nodes; marks the others.
bool Take(bdd_node* n) {
    if (!n || n->mark) return false;
    n->mark = 1;
    return true;
}

}  // namespace

void bddpp_manager::Eval_network(String const& or_s, String const& and_s, String const& not_open,
                                 String const& not_close, String const& var_prefix,
                                 String const& var_suffix, String const& constant,
                                 String const& end, String const& terminal_indent,
                                 String const& indent, String const& open, String const& close,
                                 std::ostream& out, bdd_node* n) {
    // Marks must be cleared before the first call. They are left set, so a later call for another
    // function writes only nodes not yet written, and the two networks share lines.
    if (!Take(n)) return;
    auto ref = [&](bdd_node const* m) { return open + Id_text(m->global_id) + close; };
    // The terminal is assigned `constant` wrapped in not_open and not_close.
    if (n->is_terminal()) {
        out << terminal_indent << ref(n) << "= " << not_open << constant << not_close << end
            << bdd_line_end;
        return;
    }
    String const var = var_prefix + var_names[n->var_id] + var_suffix;
    // A variable node is assigned the variable itself and its terminal children are not written. A
    // network whose inner nodes are all variable nodes therefore has no terminal line.
    if (n->is_variable_node()) {
        out << indent << ref(n) << "= " << var << end << bdd_line_end;
        return;
    }
    Eval_network(or_s, and_s, not_open, not_close, var_prefix, var_suffix, constant, end,
                 terminal_indent, indent, open, close, out, n->then_node);
    Eval_network(or_s, and_s, not_open, not_close, var_prefix, var_suffix, constant, end,
                 terminal_indent, indent, open, close, out, n->else_node);
    String else_ref = ref(n->else_node);
    if (n->else_link_type == -1) else_ref = not_open + else_ref + not_close;
    // For example, with and " & ", or " | ", not "!(" and ")", names t[g] and end ";", node 7 on a
    // with then 5 and complemented else 6 gives "  t[7]= a & t[5] | !(a) & !(t[6]);".
    out << indent << ref(n) << "= " << var << and_s << ref(n->then_node) << or_s << not_open << var
        << not_close << and_s << else_ref << end << bdd_line_end;
}

void bddpp_manager::Print_node_for_eval(String const& or_s, String const& and_s,
                                        String const& not_open, String const& not_close,
                                        String const& var_prefix, String const& var_suffix,
                                        String const& constant, String const& end,
                                        String const& array, std::ostream& out, bdd_node* n) {
    // Nodes are named array[g]. The terminal line is indented by three spaces and the others by
    // two.
    Eval_network(or_s, and_s, not_open, not_close, var_prefix, var_suffix, constant, end, "   ",
                 "  ", array + "[", "]", out, n);
}

void bddpp_manager::Print_node_for_eval(String const& or_s, String const& and_s,
                                        String const& not_open, String const& not_close,
                                        String const& var_prefix, String const& var_suffix,
                                        String const& constant, String const& end,
                                        String const& indent, String const& array,
                                        std::ostream& out, bdd_node* n) {
    // The same as above, but one indent is used for every line.
    Eval_network(or_s, and_s, not_open, not_close, var_prefix, var_suffix, constant, end, indent,
                 indent, array + "[", "]", out, n);
}

void bddpp_manager::Print_node_for_eval_arrayless(String const& or_s, String const& and_s,
                                                  String const& not_open, String const& not_close,
                                                  String const& var_prefix,
                                                  String const& var_suffix, String const& constant,
                                                  String const& end, String const& base,
                                                  std::ostream& out, bdd_node* n) {
    // Nodes are named base_g without brackets: base "n" and global id 7 give "n_7".
    Eval_network(or_s, and_s, not_open, not_close, var_prefix, var_suffix, constant, end, "   ",
                 "  ", base + "_", "", out, n);
}

void bddpp_manager::Print_node_for_eval_arrayless(
    String const& or_s, String const& and_s, String const& not_open, String const& not_close,
    String const& var_prefix, String const& var_suffix, String const& constant, String const& end,
    String const& indent, String const& base, std::ostream& out, bdd_node* n) {
    Eval_network(or_s, and_s, not_open, not_close, var_prefix, var_suffix, constant, end, indent,
                 indent, base + "_", "", out, n);
}

void bddpp_manager::Print_node_for_eval_NUSMV(String const& var_prefix, String const& var_suffix,
                                              String const& indent, String const& prefix,
                                              std::ostream& out, bdd_node* n) {
    if (!Take(n)) return;
    // This uses the same post-order scheme with fixed syntax: nodes prefix_g, assignment ":=",
    // "&", "|", "!" and a terminal that is TRUE.
    auto ref = [&](bdd_node const* m) { return prefix + "_" + Id_text(m->global_id); };
    if (n->is_terminal()) {
        out << indent << ref(n) << ":= "
            << "TRUE"
            << ";" << bdd_line_end;
        return;
    }
    String const var = var_prefix + var_names[n->var_id] + var_suffix;
    if (n->is_variable_node()) {
        out << indent << ref(n) << ":= " << var << ";" << bdd_line_end;
        return;
    }
    Print_node_for_eval_NUSMV(var_prefix, var_suffix, indent, prefix, out, n->then_node);
    Print_node_for_eval_NUSMV(var_prefix, var_suffix, indent, prefix, out, n->else_node);
    // For example, node 7 on a with then 5 and complemented else 6, prefix n, gives "n_7:= a & n_5
    // | !a & !n_6;".
    out << indent << ref(n) << ":= " << var << " & " << ref(n->then_node) << " | "
        << "!" << var << " & " << (n->else_link_type == -1 ? "!" : "") << ref(n->else_node) << ";"
        << bdd_line_end;
}

void bddpp_manager::Print_node_for_eval_VHDL(String const& array, std::ostream& out, bdd_node* n) {
    if (!Take(n)) return;
    auto ref = [&](long g) { return array + "(" + Id_text(g) + ")"; };
    if (n->is_terminal()) {
        // The terminal is always written as array(1), the terminal's global id.
        out << "      " << ref(1) << " <= '1';" << bdd_line_end;
        return;
    }
    if (n->is_variable_node()) return;  // driven by Print_node_for_eval_VHDL_input
    Print_node_for_eval_VHDL(array, out, n->then_node);
    Print_node_for_eval_VHDL(array, out, n->else_node);
    // The variable is referred to through the global id of the manager's own node for it, so that
    // signal must be driven by Print_node_for_eval_VHDL_input.
    String const v = ref(var_nodes[n->var_id]->global_id);
    out << "      " << ref(n->global_id) << " <= "
        << "(" << v << " and " << ref(n->then_node->global_id) << ")"
        << " or "
        << "(not " << v << " and " << (n->else_link_type == -1 ? "not " : "")
        << ref(n->else_node->global_id) << ")"
        << ";" << bdd_line_end;
}

void bddpp_manager::Vhdl_input_scan(String const& array, std::ostream& out, String const& name,
                                    String const& value, bool mark) {
    // This scans the whole unique table, not a single function, writing one line for each variable
    // node with that name, in the table's order. The terminal is not filed, so it is never
    // written. Without a table, nothing is written.
    if (!node_map) return;
    for (auto const& entry : *node_map) {
        bdd_node* n = entry.second;
        if (!n || !n->is_variable_node() || var_names[n->var_id] != name) continue;
        if (mark) n->mark = 1;
        out << "      " << array << "(" << Id_text(n->global_id) << ") <= " << value << ";"
            << bdd_line_end;
    }
}

void bddpp_manager::Print_node_for_eval_VHDL_input(String const& var_prefix,
                                                   String const& var_suffix, String const& array,
                                                   std::ostream& out, String const& name) {
    // Each matching node is driven by the prefixed variable name and marked, so a later Take skips
    // it.
    Vhdl_input_scan(array, out, name, var_prefix + name + var_suffix, true);
}

void bddpp_manager::Print_node_for_eval_VHDL_reset_input(String const& array, std::ostream& out,
                                                         String const& name) {
    // Matching nodes are driven to '0' and their marks are left unchanged.
    Vhdl_input_scan(array, out, name, "'0'", false);
}

void bddpp_manager::Print_node_for_eval_BLIF(String const& var_prefix, String const& var_suffix,
                                             String const& prefix, std::ostream& out, bdd_node* n) {
    if (!Take(n)) return;
    auto ref = [&](bdd_node const* m) { return prefix + "_" + Id_text(m->global_id); };
    // The name is built only for inner nodes, because the terminal's var_id -1 cannot index
    // var_names.
    String const var = n->is_terminal() ? String() : var_prefix + var_names[n->var_id] + var_suffix;
    if (n->is_terminal()) {
        // The terminal is a .names block with a single row "1": the constant 1.
        out << ".names " << ref(n) << bdd_line_end << "1" << bdd_line_end;
    } else if (n->is_variable_node()) {
        out << ".names " << var << " " << ref(n) << bdd_line_end << "1 1" << bdd_line_end;
    } else {
        Print_node_for_eval_BLIF(var_prefix, var_suffix, prefix, out, n->then_node);
        Print_node_for_eval_BLIF(var_prefix, var_suffix, prefix, out, n->else_node);
        // The inputs are the variable, then and else. The rows are "11- 1" (variable 1, then part
        // 1) and "0-1 1", or "0-0 1" when the else edge is complemented.
        out << ".names " << var << " " << ref(n->then_node) << " " << ref(n->else_node) << " "
            << ref(n) << bdd_line_end << "11- 1" << bdd_line_end << "0-"
            << (n->else_link_type == 1 ? "1" : "0") << " 1" << bdd_line_end;
    }
    // The blank line closes each block, including the blocks written by the children's calls.
    out << bdd_line_end;
}

String bdd::vhdl_node_name(String const& array) const {
    // For example, link -1, array "s" and global id 9 give "not s(9)".
    String s = link_type() == -1 ? "not " : "";
    return s + array + "(" + unslong2S(static_cast<uint32_t>(node()->global_id)) + ")";
}

// used is indexed by global id, so it needs at least the largest global id plus one entries.
void bdd_node::Lustre_writing_node_used(int* used, bdd_node* other) {
    if (mark) return;
    used[global_id] = 1;
    if (!is_terminal()) {
        then_node->Lustre_writing_node_used(used, other);
        else_node->Lustre_writing_node_used(used, other);
    }
    // The node is marked after its children. Below a node the node itself is never reached again,
    // so each node is still visited once.
    mark = 1;
}
