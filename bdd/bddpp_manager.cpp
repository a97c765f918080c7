// Construction, destruction, the unique table and the traversal helpers.
#include "bddpp_manager.h"

#include <iostream>
#include <unordered_set>
#include <vector>

#include "bdd_diagnostics.h"

// All five per-variable arrays start at 16 entries to match vars_capacity. The terminal takes
// global id 1 with var_id -1 and no children, which is why next_global_id starts at 2.
bddpp_manager::bddpp_manager()
    : var_names(16),
      var_nodes(16, nullptr),
      id_to_index(16, 0),
      index_to_id(16, 0),
      assoc_nodes(16, nullptr),
      node_map(std::make_unique<bdd_unique_table>()) {
    node_one = new bdd_node(this, 1, -1, 1, 1, nullptr, nullptr);
}

bddpp_manager::~bddpp_manager() {
    // The table is taken away first, so that a node destroyed no longer
    // removes its key from it; and nothing is allocated here, for the
    // destructor also runs when a check unwinds because memory ran out.
    std::unique_ptr<bdd_unique_table> const table = std::move(node_map);
    // Deletes every filed inner node; the terminal is not in the table and is deleted separately.
    for (auto const& entry : *table) delete entry.second;
    delete node_one;
}

bdd_node* bddpp_manager::Find_or_create_bdd_node(long index, int then_link, int else_link,
                                                 bdd_node* t, bdd_node* e, int& link) {
    // Nodes are stored with then link +1, so c records whether the else child keeps the then
    // child's polarity. The caller's link absorbs then_link. For example, then_link -1 and
    // else_link -1 give c = +1 and flip link, storing NOT(x ? t : e) as the complement of x ? t :
    // e.
    int const c = then_link * else_link;
    link = link * then_link;
    if (index == -1) return node_one;
    if (index < -1) return nullptr;
    if (index >= nb_bdd_vars) {
        std::cerr << "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():"
                  << bdd_line_end;
        std::cerr << "  index " << index << " is not less than the number of variables ("
                  << nb_bdd_vars << ")" << bdd_line_end;
        return nullptr;
    }
    if (!t || !e) return nullptr;
    // Both children are the terminal here. Equal links mean both branches hold the same constant,
    // so the terminal is returned under link. Different links give x or NOT x, which is exactly
    // the variable's own node under link.
    if (t == node_one && e == node_one) return c == 1 ? node_one : var_nodes[index_to_id[index]];
    long const dt = t->var_index();
    long const de = e->var_index();
    // A terminal child has index -1 and passes; any inner child must lie strictly lower in the
    // order.
    if ((index >= dt && dt >= 0) || (index >= de && de >= 0)) {
        std::cerr << "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():"
                  << bdd_line_end;
        std::cerr << "  index " << index << " is not less than ";
        if (index >= dt && dt >= 0)
            std::cerr << " its then node index (" << dt;
        else
            std::cerr << " its else node index (" << de;
        std::cerr << ")" << bdd_line_end;
        return nullptr;
    }
    long const id = index_to_id[index];
    // The key of these parts would not tell the node apart.
    if (stops_at_limits && (t->global_id >= bdd_node_limit || e->global_id >= bdd_node_limit))
        throw bdd_limit_reached(bdd_limit::nodes);
    // A hit is shared and counted; neither its children nor the account change.
    if (bdd_node* found = node_map->find(id, c, t, e)) {
        ++found->refs;
        return found;
    }
    // Step may poll and throw before anything is allocated.
    Step();
    auto* n = new bdd_node(this, next_global_id, id, 1, c, t, e);
    ++next_global_id;
    // Only a new node adds a use to each child.
    ++t->refs;
    ++e->refs;
    if (scratch_depth) Log_scratch(n);
    Check_budget();
    return n;
}

void bddpp_manager::Log_scratch(bdd_node* n) {
    scratch_log.push_back(n);
    // The account follows the vector's capacity and is charged only by its growth; push_back never
    // shrinks capacity, so the difference is never negative.
    std::size_t const bytes = scratch_log.capacity() * sizeof(bdd_node*);
    Hold(bytes - scratch_log_bytes);
    scratch_log_bytes = bytes;
}

void bddpp_manager::Release_scratch_log() {
    // Swapping with an empty vector frees the capacity, which clear() would keep.
    std::vector<bdd_node*>().swap(scratch_log);
    Release(scratch_log_bytes);
    scratch_log_bytes = 0;
}

void bddpp_manager::Map_integrate(bdd_node* n) { node_map->insert(n); }

void bddpp_manager::Map_suppress(bdd_node* n) {
    // node_map is null while the destructor runs, so nodes deleted there skip the erase.
    if (node_map) node_map->erase(n);
}

void bddpp_manager::Bdd_global_clear_marks() {
    node_one->mark = 0;
    for (auto const& entry : *node_map) entry.second->mark = 0;
}

// Each node once, whatever the number of paths that reach it: a shared
// graph has exponentially many paths.
void bddpp_manager::Bdd_clear_marks(bdd_node* n) {
    // Iterative with a visited set, so deep diagrams cannot overflow the stack and shared nodes
    // are cleared once.
    std::unordered_set<bdd_node*> seen;
    std::vector<bdd_node*> pending;
    if (n) pending.push_back(n);
    while (!pending.empty()) {
        bdd_node* next = pending.back();
        pending.pop_back();
        if (!seen.insert(next).second) continue;
        next->mark = 0;
        for (bdd_node* child : {next->then_node, next->else_node})
            if (child) pending.push_back(child);
    }
}

long bddpp_manager::Bdd_incremental_id(bdd_node* n, long k) {
    if (!n) {
        std::cerr << "Warning: call bddpp_manager::Bdd_incremental_id() with null reference!"
                  << bdd_line_end;
        return k;
    }
    // The terminal test and the numbers only hold for this manager's nodes.
    Check_own(n, "Bdd_incremental_id");
    // For a variable node over the terminal from k, the node gets k and the terminal k + 1. The
    // else branch then meets the marked terminal, so the result is k + 2.
    if (n->mark) return k;
    n->mark = 1;
    n->incremental_id = k;
    if (n == node_one) return k + 1;
    long const after_then = Bdd_incremental_id(n->then_node, k + 1);
    return Bdd_incremental_id(n->else_node, after_then);
}

void bddpp_manager::Chars(char c, int n, std::ostream& out) {
    for (int i = 0; i < n; ++i) out << c;
}

bdd bddpp_manager::Bdd_dup(bdd f) {
    std::cerr << "Warning: bddpp_manager::Bdd_dup() is became useless ..." << bdd_line_end;
    return f;
}

void bddpp_manager::Bdd_free(bdd) {
    std::cerr << "bddpp_manager::Bdd_free() is now became useless" << bdd_line_end;
}

void bddpp_manager::Bdd_var_reorder() {
    std::cerr << "bddpp_manager::Bdd_var_reorder(void) A FAIRE" << bdd_line_end;
}

void bddpp_manager::Bdd_gc() {
    // A variable's own node and its association are kept even when unused.
    std::set<bdd_node const*> kept;
    for (long id = 0; id < nb_bdd_vars; ++id) {
        kept.insert(var_nodes[id]);
        kept.insert(assoc_nodes[id]);
    }
    std::vector<bdd_node*> unused;
    for (auto const& entry : *node_map) {
        bdd_node* n = entry.second;
        // var_id -1 excludes the terminal.
        if (n->var_id != -1 && n->refs <= 0 && !kept.count(n)) unused.push_back(n);
    }
    // Deleted only after the scan ends, because deleting a node erases its key from the map being
    // walked.
    for (bdd_node* n : unused) delete n;
}
