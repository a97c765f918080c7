/*
 * Inner nodes are filed in a std::map under their 64-bit signature, and every lookup and insert
 * checks that the node filed under a key really has the requested parts. Any clash goes to
 * shared_key, which reports the key through bdd_fatal and never returns. find derives the key with
 * bdd_node_signature, while insert and erase read the node's stored signature, so the two must
 * agree.
 */
#include "bdd_unique_table.h"

#include <sstream>

#include "bdd_diagnostics.h"
#include "bdd_node.h"

namespace {

[[noreturn]] void shared_key(g_longlong const& key) {
    std::ostringstream what;
    what << "bddpp_manager: two different nodes share the unique table key " << key;
    bdd_fatal(what.str().c_str());
}

}  // namespace

bdd_node* bdd_unique_table::find(long var_id, int else_link, bdd_node* then_node,
                                 bdd_node* else_node) const {
    g_longlong const key = bdd_node_signature(var_id, else_link, then_node, else_node);
    auto const it = entries.find(key);
    if (it == entries.end()) return nullptr;
    bdd_node* n = it->second;
    if (n->var_id != var_id || n->else_link_type != else_link || n->then_node != then_node ||
        n->else_node != else_node)
        shared_key(key);
    return n;
}

void bdd_unique_table::insert(bdd_node* n) {
    auto const [it, inserted] = entries.emplace(n->signature, n);
    if (!inserted && it->second != n) shared_key(n->signature);
}

void bdd_unique_table::erase(bdd_node const* n) {
    auto const it = entries.find(n->signature);
    // A key now held by a different node is left in place.
    if (it != entries.end() && it->second == n) entries.erase(it);
}
