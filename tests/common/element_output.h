// What one element's export writer writes, as text, for the generator
// tests: a state or a transition written with its chart's tables, and a
// declaration record in its Light Esterel form. Header-only; its users
// link the generators.
#pragma once

#include <sstream>
#include <string>

#include "vlm_norm.h"

namespace velmor_test {

enum class ElementFormat { le, fig };

// State s of the chart: its .le line or its .fig objects.
inline std::string state_text(const vlm_tpen_fichier& c, int s, ElementFormat f) {
    std::ostringstream os;
    const vlm_tpen_etat& e = c.table_etats[s];
    if (f == ElementFormat::le)
        e.put_le(os, c.table_progs_externes, c.table_actions);
    else
        e.put_xfig(os, c.table_progs_externes, c.table_actions);
    return os.str();
}

// Transition t of the chart: its .le line or its .fig objects.
inline std::string transition_text(const vlm_tpen_fichier& c, int t, ElementFormat f) {
    std::ostringstream os;
    const vlm_tpen_transition& tr = c.table_transitions[t];
    if (f == ElementFormat::le)
        tr.put_le(os, c.table_etats, c.table_actions);
    else
        tr.put_xfig(os, c.table_etats, c.table_actions);
    return os.str();
}

// A declaration record's Light Esterel form.
template <class T>
std::string le_text(const T& record) {
    std::ostringstream os;
    record.put_le(os);
    return os.str();
}

}  // namespace velmor_test
