// Safe reads of the chart's tables by index for the writers: a model file
// written elsewhere may hold an index outside its table, and an export must
// then write a visible placeholder rather than read past the table.
#pragma once

#include <vector>

#include "Stringpp.h"
#include "vlm_declarations.h"
#include "vlm_tpen_etat.h"

namespace velmor {

template <class T>
const T* entry_at(const std::vector<T>& table, int i) {
    if (i < 0 || i >= static_cast<int>(table.size())) return nullptr;
    return &table[i];
}

// The action's text, or "?" (the chart's own fallback) outside the table.
inline String action_text(const std::vector<String>& actions, int i) {
    const String* a = entry_at(actions, i);
    return a ? *a : String("?");
}

inline String module_name_at(const std::vector<vlm_declaration_progs>& progs, int i) {
    const vlm_declaration_progs* p = entry_at(progs, i);
    return p ? p->nom_module() : String("?");
}

// un_nom() of the state, or "?" outside the table.
inline String state_name_at(const std::vector<vlm_tpen_etat>& states, int i) {
    const vlm_tpen_etat* e = entry_at(states, i);
    return e ? e->un_nom() : String("?");
}

}  // namespace velmor
