// Deletions and replacements, with the renumbering of index references.
#include <algorithm>
#include <iostream>

#include "vlm_norm.h"

// Deletes and replaces states, transitions, actions and outputs while keeping the integer
// references between tables consistent. Deleting state i drops every transition that touches it
// and shifts the remaining endpoints above i down by one. It then redoes the states' transition
// lists and either recomputes the sub-charts or removes i from them. Action deletions renumber the
// action indices held by every state and transition through an old-to-new index vector, and
// internal_raj_actions drops the actions nothing refers to. An out-of-range state or transition
// index is reported on the error stream; sup_action, sup_output and replace_transition ignore one
// silently.
void vlm_tpen_fichier::sup_etat(int i) {
    if (i < 0 || i >= nbr_etats()) {
        std::cerr << "ERROR in vlm_tpen_fichier::sup_etat: out of range" << std::endl;
        return;
    }
    // Every transition attached to the state goes; the others keep their order.
    table_transitions.erase(std::remove_if(table_transitions.begin(), table_transitions.end(),
                                           [i](const vlm_tpen_transition& t) {
                                               return t.ident_etat_amont == i ||
                                                      t.ident_etat_aval == i;
                                           }),
                            table_transitions.end());
    // The state is erased only after the transitions, because the filter above compares endpoints
    // in the old numbering.
    table_etats.erase(table_etats.begin() + i);
    // Example: deleting state 2 turns a transition 3→5 into 2→4, while 0→1 is unchanged.
    for (vlm_tpen_transition& t : table_transitions) {
        if (t.ident_etat_amont > i) --t.ident_etat_amont;
        if (t.ident_etat_aval > i) --t.ident_etat_aval;
    }
    // The erase shifted the transition indices that the states' pre and post lists hold, so those
    // lists are redone here, once the endpoints use the new state numbers.
    internal_raj_pre_post_transitions();
    if (recomputes_subcharts())
        update_simple_connexite();
    else
        drop_state_from_composantes(i);
}

// Example: components {0,2} and {1} with state 1 deleted become {0,1}, and the emptied component
// is erased.
void vlm_tpen_fichier::drop_state_from_composantes(int i) {
    for (auto c = composantes.begin(); c != composantes.end();) {
        c->remove(i);
        for (int& s : *c)
            if (s > i) --s;
        c = c->empty() ? composantes.erase(c) : std::next(c);
    }
}

void vlm_tpen_fichier::sup_transition(int j) {
    if (j < 0 || j >= nbr_transitions()) {
        std::cerr << "ERROR in vlm_tpen_fichier::sup_transition: out of range" << std::endl;
        return;
    }
    // Every later transition moves down one index, so the states' pre and post lists are redone
    // before the sub-charts are updated.
    table_transitions.erase(table_transitions.begin() + j);
    internal_raj_pre_post_transitions();
    update_simple_connexite();
}

// These are pointers into the state and transition tables. They stay valid only until those
// vectors change size, so each caller uses them at once.
std::vector<std::list<int>*> vlm_tpen_fichier::action_lists() {
    std::vector<std::list<int>*> lists;
    lists.reserve(table_etats.size() + table_transitions.size());
    for (vlm_tpen_etat& e : table_etats) lists.push_back(&e.actions);
    for (vlm_tpen_transition& t : table_transitions) lists.push_back(&t.actions);
    return lists;
}

namespace {
// Renumbers action references from old indices to new ones (-1: deleted),
// in place so each list keeps its order; references outside the old table
// are left as they are.
void renumber_actions(const std::vector<std::list<int>*>& lists,
                      const std::vector<int>& new_index) {
    const int n = static_cast<int>(new_index.size());
    for (std::list<int>* l : lists)
        for (int& a : *l)
            if (a >= 0 && a < n && new_index[a] >= 0) a = new_index[a];
}
}  // namespace

void vlm_tpen_fichier::sup_action(int a) {
    const int n = nbr_actions();
    if (a < 0 || a >= n) return;
    // Each reference above a moves down one; references to a itself are the
    // caller's to have removed first.
    std::vector<int> new_index(n);
    // Entries at or below a are -1, so references to them stay as they are. For n=4 and a=1 the
    // vector is {-1,-1,1,2}, which maps references 2 and 3 to 1 and 2.
    for (int k = 0; k < n; ++k) new_index[k] = k > a ? k - 1 : -1;
    renumber_actions(action_lists(), new_index);
    table_actions.erase(table_actions.begin() + a);
}

// Compacts the action table to the actions some state or transition refers to. With three actions
// of which only 0 and 2 are used, new_index is {0,-1,1}, the table keeps those two, and references
// to 2 become 1.
void vlm_tpen_fichier::internal_raj_actions() {
    const int n = nbr_actions();
    if (n == 0) return;
    std::vector<char> used(n, 0);
    for (const std::list<int>* l : action_lists())
        for (int a : *l)
            if (a >= 0 && a < n) used[a] = 1;
    std::vector<int> new_index(n, -1);
    std::vector<String> kept;
    for (int k = 0; k < n; ++k) {
        if (!used[k]) continue;
        new_index[k] = static_cast<int>(kept.size());
        kept.push_back(table_actions[k]);
    }
    renumber_actions(action_lists(), new_index);
    table_actions.swap(kept);
}

// Later outputs move down one index.
void vlm_tpen_fichier::sup_output(int k) {
    if (k < 0 || k >= nbr_outputs()) return;
    table_outputs.erase(table_outputs.begin() + k);
}

// The replacement must keep both end states, so the states' pre and post lists stay valid. On a
// mismatch a message is printed and the old transition is kept.
void vlm_tpen_fichier::replace_transition(int j, const vlm_tpen_transition& t) {
    if (j < 0 || j >= nbr_transitions()) return;
    vlm_tpen_transition& old = table_transitions[j];
    if (old.ident_etat_amont != t.ident_etat_amont) {
        std::cerr << "probleme interne dans vlm_tpen_fichier::replace_transition() sur l'etat amont"
                  << std::endl;
    } else if (old.ident_etat_aval != t.ident_etat_aval) {
        std::cerr << "probleme interne dans vlm_tpen_fichier::replace_transition() sur l'etat aval"
                  << std::endl;
    } else {
        old = t;
    }
}

// Passes the pair to each state and transition. The action table itself is not touched.
void vlm_tpen_fichier::replace_action(int old_a, int new_a) {
    for (vlm_tpen_etat& e : table_etats) e.replace_action(old_a, new_a);
    for (vlm_tpen_transition& t : table_transitions) t.replace_action(old_a, new_a);
}
