// Declaration, lookup and naming of variables.
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"

namespace {

bool in_range(long v, long n) { return v >= 0 && v < n; }

}  // namespace

// Runs before each declaration, so slot nb_bdd_vars always exists once it returns. Capacity
// doubles only when it is full: the 17th variable grows 16 to 32. name_to_id is a map and needs no
// resizing.
void bddpp_manager::Grow_var_arrays() {
    if (nb_bdd_vars < vars_capacity) return;
    vars_capacity *= 2;
    auto const n = static_cast<std::size_t>(vars_capacity);
    var_names.resize(n);
    var_nodes.resize(n, nullptr);
    id_to_index.resize(n, 0);
    index_to_id.resize(n, 0);
    assoc_nodes.resize(n, nullptr);
}

bdd_node* bddpp_manager::New_var_node(long s, String const& name) {
    Grow_var_arrays();
    // A name already declared returns its node before any state changes, whatever s is.
    auto const known = name_to_id.find(name);
    if (known != name_to_id.end()) return var_nodes[known->second];
    long const id = nb_bdd_vars;
    // Checked before anything is built, so a throw leaves the manager unchanged.
    if (stops_at_limits && id >= bdd_variable_limit) throw bdd_limit_reached(bdd_limit::variables);
    // A variable's own node has the terminal as both children, with then link +1 and else link -1,
    // so it reads x.
    auto* n = new bdd_node(this, next_global_id, id, 1, -1, node_one, node_one);
    var_names[id] = name;
    name_to_id[name] = id;
    var_nodes[id] = n;
    ++next_global_id;
    // Every variable at index s or below moves one place down.
    for (long other = 0; other < id; ++other)
        if (id_to_index[other] >= s) ++id_to_index[other];
    // When s equals id (appending), nothing shifts.
    for (long i = id; i > s; --i) index_to_id[i] = index_to_id[i - 1];
    index_to_id[s] = id;
    id_to_index[id] = s;
    // A new variable starts associated with its own node.
    assoc_nodes[id] = n;
    ++nb_bdd_vars;
    // The budget is checked only after the variable is fully declared, so a throw here leaves it
    // usable.
    Check_budget();
    return n;
}

bdd_node* bddpp_manager::New_node_var_last(String const& name) {
    return New_var_node(nb_bdd_vars, name);
}

bdd_node* bddpp_manager::New_node_var_before(long s, String const& name) {
    // s equal to nb_bdd_vars is refused here, so appending only goes through New_node_var_last.
    if (!in_range(s, nb_bdd_vars)) {
        std::cerr << "Error in new_node_var_before(): abnormal index ..." << bdd_line_end;
        return nullptr;
    }
    return New_var_node(s, name);
}

bdd_node* bddpp_manager::New_node_var_after(long i, String const& name) {
    // The last index appends. Any smaller i inserts before i + 1; i below -1 then fails the range
    // check there and gets its message.
    if (i + 1 == nb_bdd_vars) return New_node_var_last(name);
    if (i < nb_bdd_vars) return New_node_var_before(i + 1, name);
    std::cerr << "Error in new_node_var_after(): abnormal id ..." << bdd_line_end;
    return nullptr;
}

bdd bddpp_manager::New_var_last(String const& name) {
    // A null node from a refused index gives a handle with no node under link +1.
    return bdd(this, 1, New_node_var_last(name));
}

bdd bddpp_manager::New_var_before(long index, String const& name) {
    return bdd(this, 1, New_node_var_before(index, name));
}

bdd bddpp_manager::New_var_before(bdd x, String const& name) {
    // x constant gives index -1, and a handle of another manager gives -3. Both are refused by the
    // range check.
    return New_var_before(Bdd_if_index(x), name);
}

bdd bddpp_manager::New_var_after(long index, String const& name) {
    return bdd(this, 1, New_node_var_after(index, name));
}

bdd bddpp_manager::New_var_after(bdd x, String const& name) {
    return New_var_after(Bdd_if_index(x), name);
}

bdd bddpp_manager::Bdd_one() { return bdd(this, 1, node_one); }

bdd bddpp_manager::Bdd_zero() { return bdd(this, -1, node_one); }

bdd bddpp_manager::Bdd_var_by_id(long id) {
    if (in_range(id, nb_bdd_vars)) return bdd(this, 1, var_nodes[id]);
    std::cerr << "calling bddpp_manager::Bdd_var_by_id() with id= " << id << " :out of range!"
              << bdd_line_end;
    return Bdd_zero();
}

bdd bddpp_manager::Bdd_var_by_index(long index) {
    // Index -1 matches the index reported for a constant, so it maps to the constant 1.
    if (in_range(index, nb_bdd_vars)) return bdd(this, 1, var_nodes[index_to_id[index]]);
    if (index == -1) return Bdd_one();
    std::cerr << "calling bddpp_manager::Bdd_var_by_index() with index= " << index
              << " :out of range!" << bdd_line_end;
    return bdd();
}

bdd bddpp_manager::Bdd_var_by_name(String const& name) {
    long const id = Id_var_by_name(name);
    return id < 0 ? Bdd_zero() : bdd(this, 1, var_nodes[id]);
}

long bddpp_manager::Id_var_by_name(String const& name) {
    auto const it = name_to_id.find(name);
    return it == name_to_id.end() ? -1 : it->second;
}

long bddpp_manager::Index_var_by_name(String const& name) {
    long const id = Id_var_by_name(name);
    return id < 0 ? -1 : id_to_index[id];
}

String bddpp_manager::Name_var_by_index(long index) {
    if (in_range(index, nb_bdd_vars)) return var_names[index_to_id[index]];
    std::cerr << "calling bddpp_manager::Name_var_by_index() with index= " << index
              << " :out of range!" << bdd_line_end;
    return "";
}

String bddpp_manager::Name_var_by_id(long id) {
    if (in_range(id, nb_bdd_vars)) return var_names[id];
    std::cerr << "calling bddpp_manager::Name_var_by_id() with id= " << id << " :out of range!"
              << bdd_line_end;
    return "";
}

// The terminal's var_id is -1, so constants fail the range test and fall through to the node_one
// check below.
String bddpp_manager::Name_var_by_bdd(bdd f) {
    long const id = Id_var_by_bdd(f);
    if (in_range(id, nb_bdd_vars)) return var_names[id];
    if (f.node() == node_one) return f.link_type() == 1 ? "1" : "0";
    std::cerr << "error in bddpp_manager::Name_var_by_bdd()" << bdd_line_end;
    std::cerr << "bdd defined by: " << f << ", is not correct ..." << bdd_line_end;
    std::cerr << "(typebdd = " << (f.node() ? f.node()->var_id : -3) << ")" << bdd_line_end;
    // Reached for an empty handle or a node that is no variable of this manager, after the
    // diagnostics are written.
    bdd_internal_error_exit();
}

long bddpp_manager::Bdd_if_id(bdd f) {
    if (f.manager_ref() != this || !f.node()) {
        std::cerr << "Error in bddpp_manager::Bdd_if_id(): bad Bdd manager or bdd not initialized!"
                  << bdd_line_end;
        return -3;
    }
    return f.node()->var_id;
}

long bddpp_manager::Id_var_by_bdd(bdd f) { return Bdd_if_id(f); }

long bddpp_manager::Bdd_if_index(bdd f) {
    if (f.manager_ref() != this || !f.node()) {
        std::cerr
            << "Error in bddpp_manager::Bdd_if_index(): bad Bdd manager or bdd not initialized!"
            << bdd_line_end;
        return -3;
    }
    return f.node()->var_index();
}

long bddpp_manager::Index_var_by_bdd(bdd f) { return Bdd_if_index(f); }

void bddpp_manager::Rename_var(String const& new_name, String const& old_name) {
    // Checked first, so renaming a variable to its own name is refused as well.
    if (name_to_id.count(new_name)) {
        std::cerr << "in bdd_manager::Rename_var(): "
                  << "WARNING " << new_name << " ALREADY DEFINED !" << bdd_line_end;
        std::cerr << "renaming process aborted ..." << bdd_line_end;
        return;
    }
    // Linear scan by id; the first variable carrying old_name is renamed.
    for (long id = 0; id < nb_bdd_vars; ++id) {
        if (var_names[id] == old_name) {
            Change_name_by_id(id, new_name);
            return;
        }
    }
    std::cerr << "in bdd_manager::Rename_var(): "
              << "WARNING " << old_name << " NOT FOUND !" << bdd_line_end;
    std::cerr << "renaming process aborted ..." << bdd_line_end;
}

void bddpp_manager::Change_name_by_id(long id, String const& name) {
    if (!in_range(id, nb_bdd_vars)) {
        std::cerr << "calling bddpp_manager::Change_name_by_id() with id= " << id
                  << " :out of range!" << bdd_line_end;
        return;
    }
    auto const old = name_to_id.find(var_names[id]);
    // The old key is erased only when it still maps to this id, so another variable's entry under
    // that name is kept.
    if (old != name_to_id.end() && old->second == id) name_to_id.erase(old);
    var_names[id] = name;
    name_to_id[name] = id;
}

void bddpp_manager::Change_name_by_index(long index, String const& name) {
    if (!in_range(index, nb_bdd_vars)) {
        std::cerr << "calling bddpp_manager::Change_name_by_index() with index= " << index
                  << " :out of range!" << bdd_line_end;
        return;
    }
    Change_name_by_id(index_to_id[index], name);
}

void bddpp_manager::Replace_char_in_all_names(char from, char to) {
    for (long id = 0; id < nb_bdd_vars; ++id) {
        String name = var_names[id];
        // Empty names are skipped. Every other name goes through Change_name_by_id even when
        // unchanged, which erases and refiles the same key.
        if (name.empty()) continue;
        for (char& c : name)
            if (c == from) c = to;
        Change_name_by_id(id, name);
    }
}

void bddpp_manager::No_begin_underscore_name() {
    for (long id = 0; id < nb_bdd_vars; ++id)
        if (!var_names[id].empty() && var_names[id][0] == '_')
            Change_name_by_id(id, "v" + var_names[id]);
}

long String_table_memory_size(String* table, int n) {
    long size = 0;
    // Sums capacity(), not size(); n <= 0 leaves the loop unrun and returns 0.
    for (int i = 0; i < n; ++i) size += static_cast<long>(table[i].capacity());
    return size;
}
