// Renumbering helpers shared by the action lists of states and transitions.
#pragma once

#include <algorithm>
#include <iostream>
#include <list>
#include <vector>

#include "Stringpp.h"

namespace vlm_action_list {

// Index shifts wrap like 32-bit words instead of overflowing a signed int.
inline int shifted(int index, int delta) {
    return static_cast<int>(static_cast<unsigned>(index) + static_cast<unsigned>(delta));
}

// Every entry equal to old_a becomes new_a, in place: the order the user
// gave the actions is the order the exports write.
inline void replace(std::list<int>& l, int old_a, int new_a) {
    std::replace(l.begin(), l.end(), old_a, new_a);
}

inline void translate(std::list<int>& l, int delta) {
    for (int& a : l) a = shifted(a, delta);
}

inline bool contains(const std::list<int>& l, int a) {
    return std::find(l.begin(), l.end(), a) != l.end();
}

// First listed action whose text in the table equals text; entries outside
// the table are never read. With trace, each entry looked at is written.
inline bool has_text(const std::list<int>& l, const std::vector<String>& table, const String& text,
                     bool trace) {
    for (int i : l) {
        if (i < 0 || i >= static_cast<int>(table.size())) continue;
        if (trace) std::cerr << "ident= " << i << "\n" << table[i] << "\n";
        if (table[i] == text) return true;
    }
    return false;
}

}  // namespace vlm_action_list
