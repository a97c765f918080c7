/*
 * Runs the cube workloads on BuDDy: buddy_start initialises the package with nvars variables, then
 * buddy_build may run any number of times, and buddy_stop ends the package.
 */
#include "buddy_workloads.h"

#include <bdd.h>

void buddy_start(int nvars) {
    bdd_init(1000000, 100000);
    bdd_setvarnum(nvars);
}

void buddy_stop(void) { bdd_done(); }

static BDD literal(int lit) { return lit > 0 ? bdd_ithvar(lit - 1) : bdd_nithvar(-lit - 1); }

int buddy_build(int const* lits, int count, int width, int sum) {
    /* Each intermediate result is given a reference before the one it replaces is released, so
       that a garbage collection during the next operation cannot reclaim an operand still in use. */
    BDD f = bdd_addref(sum ? bdd_false() : bdd_true());
    for (int c = 0; c < count; ++c) {
        BDD term = bdd_addref(sum ? bdd_true() : bdd_false());
        for (int k = 0; k < width; ++k) {
            BDD const next = bdd_addref(sum ? bdd_and(term, literal(lits[c * width + k]))
                                            : bdd_or(term, literal(lits[c * width + k])));
            bdd_delref(term);
            term = next;
        }
        BDD const next = bdd_addref(sum ? bdd_or(f, term) : bdd_and(f, term));
        bdd_delref(term);
        bdd_delref(f);
        f = next;
    }
    /* The count is read before the last reference is dropped. */
    int const nodes = bdd_nodecount(f);
    bdd_delref(f);
    return nodes;
}
