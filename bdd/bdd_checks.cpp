// Structural checks, version and statistics of a manager.
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"

// Gives 0 without a manager. An id outside [0, nb_bdd_vars) is correct only as -1, the terminal.
// This is not memoized: a shared child is checked again on each path that reaches it.
int bdd_node::is_correct() const {
    if (!manager) return 0;
    if (var_id < 0 || var_id >= manager->nb_bdd_vars) return var_id == -1 ? 1 : 0;
    if (!then_node || !else_node || then_node == this || else_node == this) return 0;
    long const index = var_index();
    for (bdd_node const* child : {then_node, else_node}) {
        if (child->var_id == -1) continue;
        // Order indices must strictly increase along every edge to a non-terminal child.
        if (index >= child->var_index() || !child->is_correct()) return 0;
    }
    // The key, not its sign: keys of variables from id 2048 up are negative.
    return signature == bdd_node_signature(var_id, else_link_type, then_node, else_node) ? 1 : 0;
}

// A null handle gives a warning and 0, not a check of the constants.
int bddpp_manager::Bdd_is_correct(bdd f) {
    if (!f.node()) {
        std::cerr << "Warning: call  bddpp_manager::Bdd_is_correct() with a null reference!"
                  << bdd_line_end;
        return 0;
    }
    return f.node()->is_correct();
}

String Bdd_version() { return "4.3"; }

String bddpp_manager::Bdd_version() { return ::Bdd_version(); }

// Writes the terminal's signature and, per order index, each variable's name and signature. Then
// comes one line per non-null map entry, with its key and use count.
void bddpp_manager::Bdd_stats(std::ostream& out) {
    out << "BDD MANAGER statistics:" << bdd_line_end;
    out << "memory adress: " << static_cast<void const*>(this) << " Version: " << Bdd_version()
        << bdd_line_end;
    out << "bdd constant number: 1" << bdd_line_end;
    out << "-: 1 --> " << node_one->signature << bdd_line_end;
    out << "bdd variables number: " << nb_bdd_vars << bdd_line_end;
    if (nb_bdd_vars > 0) {
        out << "Index: name --> signature" << bdd_line_end;
        for (long i = 0; i < nb_bdd_vars; ++i) {
            long const id = index_to_id[i];
            out << i << ": " << var_names[id] << " --> " << var_nodes[id]->signature
                << bdd_line_end;
        }
    }
    out << bdd_line_end;
    if (node_map) {
        out << "Map:" << bdd_line_end;
        out << "global id: var_index then_node else_node else_link_type (refs number)"
            << bdd_line_end;
        long useless = 0;
        int64_t references = 0;
        for (auto const& [key, n] : *node_map) {
            if (!n) continue;
            out << n->global_id << ": " << key << " (" << n->refs << ")" << bdd_line_end;
            // Only non-terminal nodes are summed and counted as useless when unreferenced. The
            // node count is the map's size, null entries included.
            if (n->var_id != -1) {
                references += n->refs;
                if (n->refs < 1) ++useless;
            }
        }
        out << "Map Nodes number: " << node_map->size() << " --> useless: " << useless
            << bdd_line_end;
        out << "Global references number :" << references << bdd_line_end;
    } else {
        out << "internal map undefined ..." << bdd_line_end;
    }
    out << String(46, '-') << bdd_line_end;
}
