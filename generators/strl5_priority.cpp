// Priority order of the outgoing transitions of a state.
#include "chart_kinds.h"
#include "strl5_generator.h"
#include "vlm_norm.h"

const std::vector<vlm_tpen_transition>* table_transitions_prio = nullptr;

bool compare_prio(int a, int b) {
    int pa = (*table_transitions_prio)[a].ma_priorite();
    int pb = (*table_transitions_prio)[b].ma_priorite();
    return pa != velmor::priority_default && (pb == velmor::priority_default || pa < pb);
}

std::list<int> vlm_tpen_fichier::sort_transitions_list(const std::list<int>& transitions) const {
    std::list<int> sorted = transitions;
    if (sorted.size() > 1) {
        table_transitions_prio = &table_transitions;
        sorted.sort(compare_prio);  // stable: equal priorities keep index order
    }
    return sorted;
}
