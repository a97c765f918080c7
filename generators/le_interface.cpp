/*
 * Computes, per sub-module, the declarations that its conditions, actions and run modules name.
 * The constructor gives every one-word local, input and output name an id and keeps names of other
 * shapes aside. Each call of of() bumps a generation counter, cuts each text into words and looks
 * the words up. Marks stamped with that counter make each name or module skip repeat work within
 * one call. Word lists of table actions are cached at first use, so each action text is cut into
 * words only once across all calls.
 */
#include "le_interface.h"

#include "chart_lookup.h"
#include "le_generator.h"
#include "vlm_norm.h"

namespace velmor {

namespace {

// An empty name counts as one word here, but index_names drops empty names before calling this.
bool is_one_word(const std::string& name) {
    for (char ch : name)
        if (!le_word_char(ch)) return false;
    return true;
}

// Calls f with every maximal run of word characters of the text. A name made
// of word characters stands in the text as a whole token exactly when it is
// one of these runs.
template <class F>
void for_each_word(const String& text, F f) {
    const std::string_view all(text);
    std::size_t i = 0;
    // For "a+bc_1 d", f receives "a", "bc_1" and "d", and the '+' and the space are skipped.
    while (i < all.size()) {
        if (!le_word_char(all[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < all.size() && le_word_char(all[i])) ++i;
        f(all.substr(begin, i - begin));
    }
}

}  // namespace

le_interface_finder::le_interface_finder(const vlm_tpen_fichier& chart) : chart_(chart) {
    // Locals are indexed on both sides, so a local can be taken from a condition as an input and
    // from an action as an output.
    index_names(chart.table_locals, input_side);
    index_names(chart.table_inputs, input_side);
    index_names(chart.table_locals, output_side);
    index_names(chart.table_outputs, output_side);
    // taken_ is sized only after all four tables are indexed, when names_ holds every id.
    for (auto& taken : taken_) taken.assign(names_.size(), 0);
    module_taken_.assign(chart.table_progs_externes.size(), 0);
    const std::size_t actions = chart.table_actions.size();
    action_seen_.assign(actions, 0);
    action_ids_.resize(actions);
    action_odd_.resize(actions);
}

void le_interface_finder::index_names(const std::vector<vlm_declaration_variables>& table,
                                      side sd) {
    for (const vlm_declaration_variables& v : table) {
        std::string name = v.nom();
        if (name.empty()) continue;  // an empty name is never used
        if (!is_one_word(name)) {
            odd_[sd].push_back(&v);
            continue;
        }
        int id = name_id(name);
        // A name already met in another table or on the other side reuses its id. A new id grows
        // by_id_ on both sides, so any id indexes either side.
        if (id < 0) {
            id = static_cast<int>(names_.size());
            names_.push_back(std::move(name));
            // The key is a view into the string stored in names_. A deque keeps its elements in
            // place on push_back, so the view stays valid.
            ids_.emplace(names_.back(), id);
            for (auto& by_id : by_id_) by_id.emplace_back();
        }
        // Several declarations of one name on one side all stay in the list, and all of them get
        // inserted.
        by_id_[sd][id].push_back(&v);
    }
}

int le_interface_finder::name_id(std::string_view word) const {
    auto it = ids_.find(word);
    return it == ids_.end() ? -1 : it->second;
}

void le_interface_finder::take_word_names(const String& text, side sd,
                                          std::set<vlm_declaration_variables>& set) {
    for_each_word(text, [&](std::string_view word) {
        const int id = name_id(word);
        // A word that names nothing, or a name this call already took on this side, is skipped.
        if (id < 0 || taken_[sd][id] == current_) return;
        taken_[sd][id] = current_;
        for (const vlm_declaration_variables* v : by_id_[sd][id]) set.insert(*v);
    });
    // An odd name can never equal a single word, so each text is searched for it with le_name_used
    // every time the text is read.
    for (const vlm_declaration_variables* v : odd_[sd])
        if (le_name_used(text, v->nom())) set.insert(*v);
}

void le_interface_finder::take_action(int a, std::set<vlm_declaration_variables>& set) {
    if (!entry_at(chart_.table_actions, a)) {
        // The placeholder text of an action outside the table.
        take_word_names(action_text(chart_.table_actions, a), output_side, set);
        return;
    }
    // Actions are shared by many states and transitions: read each text once.
    if (!action_seen_[a]) {
        action_seen_[a] = 1;
        const String& text = chart_.table_actions[a];
        for_each_word(text, [&](std::string_view word) {
            const int id = name_id(word);
            // Only ids that have output-side declarations are cached, since actions only feed
            // outputs.
            if (id >= 0 && !by_id_[output_side][id].empty()) action_ids_[a].push_back(id);
        });
        for (const vlm_declaration_variables* v : odd_[output_side])
            if (le_name_used(text, v->nom())) action_odd_[a].push_back(v);
    }
    for (int id : action_ids_[a]) {
        // The cached ids save the word cutting, while the per-call marks still stop repeats within
        // one sub-module.
        if (taken_[output_side][id] == current_) continue;
        taken_[output_side][id] = current_;
        for (const vlm_declaration_variables* v : by_id_[output_side][id]) set.insert(*v);
    }
    // Odd declarations are inserted on every use, and the set drops the repeats.
    for (const vlm_declaration_variables* v : action_odd_[a]) set.insert(*v);
}

le_interface le_interface_finder::of(const std::list<int>& states,
                                     const std::vector<int>& touching) {
    // This starts a new generation. Marks from earlier calls no longer equal current_, so nothing
    // needs clearing. Because the marks start at 0, incrementing before use keeps even the first
    // call's marks distinct.
    ++current_;
    le_interface itf;
    for (int t : touching) {
        // Each id in touching must be a valid index of table_transitions.
        const vlm_tpen_transition& tr = chart_.table_transitions[t];
        take_word_names(tr.ma_receptivite(), input_side, itf.inputs);
        for (int a : tr.mes_actions()) take_action(a, itf.outputs);
    }
    for (int s : states) {
        const vlm_tpen_etat* e = entry_at(chart_.table_etats, s);
        if (!e) continue;
        for (int a : e->mes_actions()) take_action(a, itf.outputs);
        const int run = e->mon_ident_run();
        if (const vlm_declaration_progs* p = entry_at(chart_.table_progs_externes, run)) {
            // This continue only skips the module of a state whose module was already taken. The
            // state's actions were already taken above.
            if (module_taken_[run] == current_) continue;
            module_taken_[run] = current_;
            for (const auto& v : p->my_inputs_list()) itf.inputs.insert(v);
            for (const auto& v : p->my_outputs_list()) itf.outputs.insert(v);
        }
    }
    return itf;
}

}  // namespace velmor
