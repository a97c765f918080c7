// What one element's export writer writes, as text, for the generator
// tests: a state or a transition written with its chart's tables, and a
// declaration record in its Light Esterel form. Header-only; its users
// link the generators.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "vlm_norm.h"

namespace velmor_test {

enum class ElementFormat { le, fig };

// Element e written in that format with the table its writer reads
// beside the actions: the modules for a state, the states for a transition.
template <class Element, class Table>
std::string element_text(const Element& e, const Table& table, const std::vector<String>& actions,
                         ElementFormat f) {
    std::ostringstream os;
    if (f == ElementFormat::le)
        e.put_le(os, table, actions);
    else
        e.put_xfig(os, table, actions);
    return os.str();
}

// State s of the chart: its .le line or its .fig objects.
inline std::string state_text(const vlm_tpen_fichier& c, int s, ElementFormat f) {
    return element_text(c.table_etats[s], c.table_progs_externes, c.table_actions, f);
}

// Transition t of the chart: its .le line or its .fig objects.
inline std::string transition_text(const vlm_tpen_fichier& c, int t, ElementFormat f) {
    return element_text(c.table_transitions[t], c.table_etats, c.table_actions, f);
}

// A declaration record's Light Esterel form.
template <class T>
std::string le_text(const T& record) {
    std::ostringstream os;
    record.put_le(os);
    return os.str();
}

}  // namespace velmor_test
