// A manager with the same variables as another, and copies of functions
// from one manager into another (by order index, through a map, by name).
#include <iostream>

#include "bddpp.h"

// Builds a manager with the same variables as `other`: the same count, capacity, names, name table
// and id/index mappings, so a node of `other` can be rebuilt here at the same order index. The
// nodes themselves are new: a fresh terminal, a fresh unique table and one new node per variable.
bddpp_manager::bddpp_manager(bddpp_manager* other)
    : nb_bdd_vars(other->nb_bdd_vars),
      vars_capacity(other->vars_capacity),
      var_names(static_cast<std::size_t>(other->vars_capacity)),
      var_nodes(static_cast<std::size_t>(other->vars_capacity), nullptr),
      id_to_index(static_cast<std::size_t>(other->vars_capacity), 0),
      index_to_id(static_cast<std::size_t>(other->vars_capacity), 0),
      assoc_nodes(static_cast<std::size_t>(other->vars_capacity), nullptr),
      node_map(std::make_unique<bdd_unique_table>()),
      name_to_id(other->name_to_id) {
    // The terminal has var_id -1 and global id 1. Its constructor does not file it in the table.
    node_one = new bdd_node(this, 1, -1, 1, 1, nullptr, nullptr);
    for (long id = 0; id < nb_bdd_vars; ++id) {
        var_names[id] = other->var_names[id];
        // Both children are the terminal and the else edge is complemented, so the node is the
        // variable itself. Because it is given `this`, its constructor files it in node_map.
        auto* n = new bdd_node(this, next_global_id++, id, 1, -1, node_one, node_one);
        var_nodes[id] = n;
        assoc_nodes[id] = n;
        id_to_index[id] = other->id_to_index[id];
        index_to_id[id] = other->index_to_id[id];
    }
}

namespace {

// The target's node of (x AND then) OR (NOT x AND else'), x the target's
// variable at order index x_index. Its link is +1: the all-ones
// assignment follows then edges only, so every node is 1 there.
bdd_node* Ite_node(bddpp_manager* target, long x_index, bdd_node* then_copy, int else_link,
                   bdd_node* else_copy) {
    bdd x = target->Bdd_var_by_index(x_index);
    // The then edge of a node is never complemented, so the then part is taken plainly. The else
    // part keeps the link the source node had.
    bdd t(target, 1, then_copy);
    bdd e(target, else_link, else_copy);
    return target->Bdd_ite(x, t, e).node();
}

// Direct construction is allowed only above two inner children.
bool Above_children(long index, bdd_node* t, bdd_node* e) {
    // A terminal child has var_index -1, so any terminal child makes this false and sends the
    // caller to Ite_node. For example, index 2 over children at 3 and 5 is built directly, while
    // index 2 over a terminal child is not.
    return index < t->var_index() && index < e->var_index();
}

}  // namespace

// The node is rebuilt bottom-up at the same order index, so the target's variable order must match
// the source's, as it does for a manager made by the copying constructor. No marks or memo are
// kept, so a shared node is rebuilt once for every path that reaches it.
bdd_node* Bdd_isomorphe(bddpp_manager* target, bddpp_manager* source, bdd_node* node) {
    if (node == source->Bdd_node_one()) return target->Bdd_node_one();
    bdd_node* t = Bdd_isomorphe(target, source, node->then_node);
    bdd_node* e = Bdd_isomorphe(target, source, node->else_node);
    int link = 1;
    return target->Find_or_create_bdd_node(node->var_index(), 1, node->else_link_type, t, e, link);
}

bdd Bdd_isomorphe(bddpp_manager* target, bddpp_manager* source, bdd f) {
    // The handle's outer complement link is kept as it is, around the rebuilt node.
    return bdd(target, f.link_type(), Bdd_isomorphe(target, source, f.node()));
}

bdd_node* Bdd_isomorphe(bddpp_manager* target, bddpp_manager* source, bdd_node* node,
                        long const* map) {
    if (node == source->Bdd_node_one()) return target->Bdd_node_one();
    bdd_node* t = Bdd_isomorphe(target, source, node->then_node, map);
    bdd_node* e = Bdd_isomorphe(target, source, node->else_node, map);
    // map takes a source order index to a target index. Since the map may reorder, the rebuilt
    // children can sit above b. For example, b 5 over children at 2 and 3 cannot be a direct node,
    // so Ite_node composes it.
    long b = map[node->var_index()];
    if (Above_children(b, t, e)) {
        int link = 1;
        return target->Find_or_create_bdd_node(b, 1, node->else_link_type, t, e, link);
    }
    return Ite_node(target, b, t, node->else_link_type, e);
}

bdd Bdd_isomorphe(bddpp_manager* target, bddpp_manager* source, bdd& f, long const* map) {
    // A null node or source is reported and answered with the target's 0.
    if (!f.node() || !source) {
        std::cerr << "ERROR: Bad call of Bdd_isomorphe() !" << bdd_line_end;
        return target->Bdd_zero();
    }
    // Constants end the recursion before Bdd_if_index is asked for a terminal.
    if (source->Bdd_is_one_tautologic(f)) return target->Bdd_one();
    if (source->Bdd_is_zero_tautologic(f)) return target->Bdd_zero();
    bdd then_f = source->Bdd_then(f);
    bdd else_f = source->Bdd_else(f);
    bdd t = Bdd_isomorphe(target, source, then_f, map);
    bdd e = Bdd_isomorphe(target, source, else_f, map);
    bdd x = target->Bdd_var_by_index(map[source->Bdd_if_index(f)]);
    // The function at f's top is recomposed in the target as (NOT x AND else) OR (x AND then),
    // with x the mapped variable.
    bdd low = target->Bdd_and(target->Bdd_not(x), e);
    bdd high = target->Bdd_and(x, t);
    return target->Bdd_or(low, high);
}

bdd_node* Bdd_isomorphe_by_name(bddpp_manager* target, bddpp_manager* source, bdd_node* node) {
    if (node == source->Bdd_node_one()) return target->Bdd_node_one();
    // Variables are matched by name rather than by index. A name the target lacks is declared
    // there with New_node_var_last before the children are visited, so new variables are added in
    // the order the walk first meets them.
    String const name = source->Name_var_by_id(node->var_id);
    long id = target->Id_var_by_name(name);
    if (id < 0) id = target->New_node_var_last(name)->var_id;
    bdd_node* t = Bdd_isomorphe_by_name(target, source, node->then_node);
    bdd_node* e = Bdd_isomorphe_by_name(target, source, node->else_node);
    // The index is read only after the children's walks have run, since those may have declared
    // further variables.
    long const index = target->id_to_index[id];
    if (Above_children(index, t, e)) {
        int link = 1;
        return target->Find_or_create_bdd_node(index, 1, node->else_link_type, t, e, link);
    }
    return Ite_node(target, index, t, node->else_link_type, e);
}

bdd Bdd_isomorphe_by_name(bddpp_manager* target, bddpp_manager* source, bdd f) {
    // The outer link of f is kept around the rebuilt node.
    return bdd(target, f.link_type(), Bdd_isomorphe_by_name(target, source, f.node()));
}
