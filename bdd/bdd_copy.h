// Copying functions between managers. A copy never shares nodes: every
// node of the result belongs to the target and comes from its unique
// table, so the result is canonical there. The source is not changed and
// may be destroyed once the copy is made.
#pragma once

#include "bdd_handle.h"

class bddpp_manager;
class bdd_node;

// Keeps every order index: the target needs a variable at each index the
// source graph uses. The source terminal gives the target terminal.
bdd_node* Bdd_isomorphe(bddpp_manager* target, bddpp_manager* source, bdd_node* node);
// (target, f's link, copied node); a constant keeps its link.
bdd Bdd_isomorphe(bddpp_manager* target, bddpp_manager* source, bdd f);
// Moves source order index i to target order index map[i] (entries for
// every index used). The map need not keep the order.
bdd_node* Bdd_isomorphe(bddpp_manager* target, bddpp_manager* source, bdd_node* node,
                        long const* map);
// Handle form of the mapped copy; f without node or no source: message,
// the target's constant 0.
bdd Bdd_isomorphe(bddpp_manager* target, bddpp_manager* source, bdd& f, long const* map);
// Matches variables by name; names the target lacks are appended in the
// order a depth-first walk of the source (node, then, else) meets them.
bdd_node* Bdd_isomorphe_by_name(bddpp_manager* target, bddpp_manager* source, bdd_node* node);
bdd Bdd_isomorphe_by_name(bddpp_manager* target, bddpp_manager* source, bdd f);
