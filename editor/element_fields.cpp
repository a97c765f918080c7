/*
 * Turns a state or transition into the plain fields its dialog shows, and turns them back on OK.
 * The *_problem functions name the first field the model file cannot hold. The apply_* functions
 * write the fields into the element, mapping action texts to indices in the chart's action table.
 * Menus and button labels share one table each, so menu positions and values stay aligned.
 */
#include "element_fields.h"

#include <iterator>

#include "declaration_checks.h"
#include "editor_menus.h"
#include "vlm_norm.h"

namespace velmor {

namespace {

// The kind menu: its items are the labels, kind by kind.
const char* const type_labels[] = {" Weak transition ", " Strong transition ",
                                   " Suspend transition ", " Normal Term. transition "};

// The priority menu (priority_default, priority_none, then 1 to 10): the
// item, and the label the button shows once it is picked.
struct PriorityItem {
    const char* item;
    const char* label;
};
// Item i holds priority i - 1: priority 3 sits at index 4, showing " 3 " in the menu and "
// Priority 3 " on the button.
const PriorityItem priority_items[] = {
    {" Default ", " Default "}, {" No priority ", " No priority "},
    {" 1 ", " Priority 1 "},    {" 2 ", " Priority 2 "},
    {" 3 ", " Priority 3 "},    {" 4 ", " Priority 4 "},
    {" 5 ", " Priority 5 "},    {" 6 ", " Priority 6 "},
    {" 7 ", " Priority 7 "},    {" 8 ", " Priority 8 "},
    {" 9 ", " Priority 9 "},    {" 10 ", " Priority 10 "},
};

// The last action of the table with exactly that text; -1 when none.
int last_action_with_text(const std::vector<String>& table, const String& text) {
    // Counts down from the end so the latest duplicate wins; an empty table runs no turn and gives
    // -1.
    for (size_t i = table.size(); i-- > 0;)
        if (table[i] == text) return static_cast<int>(i);
    return -1;
}

String actions_problem(const ActionTexts& texts) {
    for (size_t k = 0; k < texts.size(); ++k) {
        const String p = quoted_text_problem("action " + std::to_string(k + 1), texts[k]);
        if (!p.empty()) return p;
    }
    return "";
}

bool shows_run(int model_kind) {
    return model_kind == model_light_esterel || model_kind == model_synccharts;
}

}  // namespace

ActionTexts action_texts(const std::list<int>& actions, const std::vector<String>& table) {
    ActionTexts texts;
    size_t k = 0;
    for (int a : actions) {
        // Only the first 14 actions get an input; any after them are carried over by
        // actions_from_texts instead.
        if (k == texts.size()) break;
        // A stale index leaves its input empty, so OK will drop that action.
        if (a >= 0 && static_cast<size_t>(a) < table.size())
            texts[k] = table[static_cast<size_t>(a)];
        ++k;
    }
    return texts;
}

std::list<int> actions_from_texts(const ActionTexts& texts, const std::list<int>& old_actions,
                                  vlm_tpen_fichier& chart) {
    std::list<int> actions;
    for (const String& text : texts) {
        if (text.empty()) continue;
        int index = last_action_with_text(chart.ma_table_actions(), text);
        if (index == -1) {
            chart.add_fin_action(text);
            // The appended text is now the table's last entry, so a later input with the same text
            // finds it and shares its index.
            index = chart.nbr_actions() - 1;
        }
        actions.push_back(index);
    }
    // Those after the 14th that still designate an action: one outside the
    // table is dropped, as a shown input would drop it.
    auto hidden = old_actions.begin();
    // Skips as many old actions as there are inputs (14); a list of 14 or fewer leaves nothing
    // hidden.
    for (size_t k = 0; k < texts.size() && hidden != old_actions.end(); ++k) ++hidden;
    for (; hidden != old_actions.end(); ++hidden)
        if (*hidden >= 0 && *hidden < chart.nbr_actions()) actions.push_back(*hidden);
    return actions;
}

String transition_type_label(int kind) {
    if (kind >= transition_weak && kind <= transition_termination) return type_labels[kind];
    return " Unknown transition " + std::to_string(kind) + " ";
}

String transition_priority_label(int priority) {
    if (priority >= priority_default && priority <= 10) return priority_items[priority + 1].label;
    return " Unknown priority " + std::to_string(priority) + " ";
}

String transition_type_items() {
    return menu_text({std::begin(type_labels), std::end(type_labels)});
}

String transition_priority_items() {
    std::vector<String> items;
    for (const PriorityItem& p : priority_items) items.emplace_back(p.item);
    return menu_text(items);
}

// ---- state dialog ----

StarFields star_fields(const vlm_tpen_etat& state, const vlm_tpen_fichier& chart) {
    StarFields f;
    f.kind = state.mon_type();
    f.label = state.mon_nom();
    // The run is filled only when the chart kind shows it and the state's index points into the
    // module table.
    f.run_shown = shows_run(chart.mon_modele());
    const int run = state.mon_ident_run();
    if (f.run_shown && run >= 0 && run < chart.nbr_progs_externes()) {
        f.run = chart.ma_table_progs_externes()[static_cast<size_t>(run)].nom_module();
        f.run_parameters = state.mes_renomages_param_run();
    }
    f.actions = action_texts(state.mes_actions(), chart.ma_table_actions());
    return f;
}

String star_problem(const StarFields& f) {
    // The label is checked with blanks already made '_', the form apply_star_fields stores.
    String p = quoted_text_problem("label", clever_substitute_space(f.label, '_'));
    if (p.empty()) p = quoted_text_problem("run parameters", f.run_parameters);
    if (p.empty()) p = actions_problem(f.actions);
    return p;
}

String apply_star_fields(vlm_tpen_etat& state, const StarFields& f, vlm_tpen_fichier& chart) {
    // Only normal and final are applied; any other kind leaves the state's kind as it was.
    if (f.kind == state_normal) state.normal();
    if (f.kind == state_final) state.final();
    state.replace_nom(clever_substitute_space(f.label, '_'));
    const String run = clever_substitute_space(f.run, '_');
    // Reset first, so a name no module matches leaves the state with no run.
    state.change_ident_run(no_run);
    state.change_renomages_param_run("");
    state.change_mon_diametre(1.0);
    String message;
    if (!run.empty()) {
        const auto& modules = chart.ma_table_progs_externes();
        for (size_t j = 0; j < modules.size(); ++j) {
            if (modules[j].nom_module() != run) continue;
            state.change_ident_run(static_cast<int>(j));
            // A four-letter name such as "tick" gives a diameter of 4 / 3.4, about 1.18.
            state.change_mon_diametre(static_cast<double>(run.size()) / 3.4);
            state.change_renomages_param_run(f.run_parameters);
        }
        if (shows_run(chart.mon_modele()) && state.mon_ident_run() == no_run)
            message = run + "\n\nNOT FOUND in runs table: deleted !";
    }
    // Built before efface_actions because it reads the state's old list to keep the hidden
    // actions.
    const std::list<int> actions = actions_from_texts(f.actions, state.mes_actions(), chart);
    state.efface_actions();
    for (int a : actions) state.add_action(a);
    return message;
}

// ---- transition dialog ----

TransFields trans_fields(const vlm_tpen_transition& t, const vlm_tpen_fichier& chart) {
    TransFields f;
    f.kind = t.mon_type_trans();
    f.priority = t.ma_priorite();
    f.condition = t.ma_receptivite();
    f.actions = action_texts(t.mes_actions(), chart.ma_table_actions());
    return f;
}

String trans_problem(const TransFields& f) {
    const String p = quoted_text_problem("condition", f.condition);
    return p.empty() ? actions_problem(f.actions) : p;
}

void apply_trans_fields(vlm_tpen_transition& t, const TransFields& f, vlm_tpen_fichier& chart) {
    t.modif_type_trans(f.kind);
    t.modif_priorite(f.priority);
    t.modif_receptivite(f.condition);
    // t.mes_actions() is read here, before modif_actions replaces it, so the actions past the 14th
    // are kept.
    t.modif_actions(actions_from_texts(f.actions, t.mes_actions(), chart));
}

}  // namespace velmor
