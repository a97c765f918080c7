/*
 * Opens and closes a scratch scope: the constructor records the log length, the next global id and
 * the variable count, and the destructor frees nodes logged since then, newest first.
 */
#include "bdd_scratch.h"

#include "bddpp_manager.h"

bdd_scratch::bdd_scratch(bddpp_manager& m)
    : manager(m), first(m.scratch_log.size()), next_id(m.next_global_id), variables(m.nb_bdd_vars) {
    ++m.scratch_depth;
}

bdd_scratch::~bdd_scratch() {
    std::vector<bdd_node*>& log = manager.scratch_log;
    for (std::size_t i = log.size(); i-- > first;) delete log[i];
    log.resize(first);
    if (--manager.scratch_depth == 0) manager.Release_scratch_log();
    if (manager.nb_bdd_vars == variables) manager.next_global_id = next_id;
}
