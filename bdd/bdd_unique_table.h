// The unique table of a manager: inner nodes by their 64-bit key.
//
// Canonicity rests on it alone (there is no cache of operation results),
// so it refuses to answer for a different function: a key already filed
// for another node, or a hit whose node does not have the parts asked
// for, ends the process with a FATAL line instead of sharing the node.
#pragma once

#include <cstddef>
#include <map>

#include "g_longlong.h"

class bdd_node;

class bdd_unique_table {
public:
    using entries_type = std::map<g_longlong, bdd_node*>;

    // The node filed under the key of these parts, or null; a node under
    // that key with other parts is fatal.
    bdd_node* find(long var_id, int else_link, bdd_node* then_node, bdd_node* else_node) const;
    // Files n under its signature; the same node again is harmless.
    void insert(bdd_node* n);
    // Removes n's key when it is n that is filed there.
    void erase(bdd_node const* n);

    std::size_t size() const { return entries.size(); }
    // In key order (operator< of g_longlong).
    entries_type::const_iterator begin() const { return entries.begin(); }
    entries_type::const_iterator end() const { return entries.end(); }

private:
    entries_type entries;
};
