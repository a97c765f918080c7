/*
 * Makes, files, unfiles and keys decision-diagram nodes. A node with a variable takes its support
 * from its children's supports, computes its key with bdd_node_signature, files itself through
 * Map_integrate and charges heap_bytes to the manager with Hold. The destructor calls Map_suppress
 * and Release with the same heap_bytes, so the account balances only if the support set is not
 * changed in between. var_index turns a variable id into the manager's order position.
 */
#include "bdd_node.h"

#include <atomic>
#include <sstream>

#include "bdd_diagnostics.h"
#include "bdd_limits.h"
#include "bddpp_manager.h"

namespace {

void check_child_limit(bdd_node const* child) {
    // A null child passes. A global id of 2^20 or more would not fit the 20 bits the key gives it.
    if (child && child->global_id >= bdd_node_limit) {
        std::ostringstream what;
        what << "bddpp_manager: global id " << child->global_id << " reaches the limit of "
             << bdd_node_limit << " (2^20) nodes of the node keys";
        bdd_fatal(what.str().c_str());
    }
}

}  // namespace

g_longlong bdd_node_signature(long var, int else_link, bdd_node* then_node, bdd_node* else_node) {
    // A negative variable, such as the terminal's -1, is keyed by itself, and its children are not
    // checked.
    if (var < 0) return g_longlong(static_cast<int32_t>(var));
    if (var >= bdd_variable_limit) {
        std::ostringstream what;
        what << "bddpp_manager: variable id " << var << " reaches the limit of "
             << bdd_variable_limit << " variables of the node keys";
        bdd_fatal(what.str().c_str());
    }
    check_child_limit(then_node);
    check_child_limit(else_node);
    // The variable is shifted within 32 bits (its bit 11 becomes the sign)
    // before being widened: keys of stored files and dumps depend on it.
    auto const shifted = static_cast<int32_t>(static_cast<uint32_t>(var) << 20);
    g_longlong key(shifted);
    key = key | static_cast<uint32_t>(then_node ? then_node->global_id : 0);
    key = key << 20;
    key = key | static_cast<uint32_t>(else_node ? else_node->global_id : 0);
    // From the top down, the key holds the variable at bit 41 and up, the then id in bits 21 to
    // 40, the else id in bits 1 to 20 and the link in bit 0.
    key = key << 1;
    return key | (else_link == 1 ? 1u : 0u);
}

bdd_node::bdd_node(bddpp_manager* m, long gid, long var, int64_t r, int link, bdd_node* t,
                   bdd_node* e)
    : manager(m),
      var_id(var),
      global_id(gid),
      refs(r),
      else_link_type(link),
      then_node(t),
      else_node(e) {
    if (var_id >= 0) {
        if (then_node && else_node)
            depend_on_ids = set_union(then_node->depend_on_ids, else_node->depend_on_ids);
        depend_on_ids.insert(var_id);
        signature = bdd_node_signature(var_id, else_link_type, then_node, else_node);
        if (manager) manager->Map_integrate(this);
    } else {
        signature = g_longlong(static_cast<int32_t>(var_id));
    }
    // Hold is called last because heap_bytes counts the support set built above.
    if (manager) manager->Hold(heap_bytes());
}

bdd_node::bdd_node() = default;

#ifdef BDD_CHECKS_HANDLES
static_assert(sizeof(void*) != 8 || sizeof(bdd_node) == 128, "the serial must fit in padding");

uint32_t bdd_node::new_serial() {
    // One count for the nodes of every manager, whatever thread makes them.
    static std::atomic<uint32_t> last{0};
    return ++last;
}
#endif

bdd_node::~bdd_node() {
    // A node without a manager was neither filed nor charged.
    if (!manager) return;
    // The terminal is never filed, so only inner nodes are removed from the table.
    if (var_id >= 0) manager->Map_suppress(this);
    manager->Release(heap_bytes());
}

std::size_t bdd_node::heap_bytes() const {
    std::size_t bytes = heap_block(sizeof(bdd_node));
    // Only filed nodes count a map entry, which holds a key and a pointer.
    if (var_id >= 0) bytes += tree_entry(sizeof(g_longlong) + sizeof(bdd_node*));
    return bytes + depend_on_ids.size() * tree_entry(sizeof(long));
}

long bdd_node::var_index() const {
    if (!manager) return -3;
    if (var_id < 0) return var_id;
    // An id beyond the declared variables also gives -3.
    if (var_id >= manager->nb_bdd_vars) return -3;
    return manager->id_to_index[var_id];
}

bool operator==(bdd_node const& a, bdd_node const& b) {
    // Children are compared by pointer, not by the functions they stand for.
    return a.var_id == b.var_id && a.else_link_type == b.else_link_type &&
           a.then_node == b.then_node && a.else_node == b.else_node;
}
