// What the state and transition dialogs show and what OK makes of it, apart
// from the toolkit: the fields filled from an element, the checks of what
// the model file can hold, and the edits OK applies to the element's copy
// and to the chart's action table.
#pragma once

#include <array>
#include <list>
#include <vector>

#include "Stringpp.h"
#include "chart_kinds.h"
#include "vlm_tpen_etat.h"
#include "vlm_tpen_transition.h"

class vlm_tpen_fichier;

namespace velmor {

// Each dialog shows this many action inputs.
constexpr int action_input_count = 14;
using ActionTexts = std::array<String, action_input_count>;

// The texts of the element's first 14 actions; an index outside the table
// leaves its input empty.
ActionTexts action_texts(const std::list<int>& actions, const std::vector<String>& table);
// The action list for the inputs as typed: each non-empty text refers to
// the last action of the chart with exactly that text, appended to the
// chart's action table when it has none. The element's actions after the
// 14th, which no input shows, are kept after them (OK must not lose what
// the user could not see), apart from those that designate no action.
std::list<int> actions_from_texts(const ActionTexts& texts, const std::list<int>& old_actions,
                                  vlm_tpen_fichier& chart);

// The labels of the transition dialog's kind and priority buttons; a value
// outside the menus (only a file brings one) gets a label that says so.
String transition_type_label(int kind);
String transition_priority_label(int priority);
// The items of those two menus, from the same tables: the kind menu's item
// i is kind i, the priority menu's item i priority i - 1.
String transition_type_items();
String transition_priority_items();
// The priority of the priority menu's item i (" Default " is item 0).
inline int priority_of_item(int item) { return item - 1; }

// ---- state dialog ----
struct StarFields {
    int kind = state_normal;  // or state_final; any other value is kept by OK
    String label;
    bool run_shown = false;  // Light Esterel and SyncCharts charts only
    String run;
    String run_parameters;
    ActionTexts actions;
};
StarFields star_fields(const vlm_tpen_etat& state, const vlm_tpen_fichier& chart);
// "" or "<field>: <rule>" for a field the model file cannot hold.
String star_problem(const StarFields& fields);
// Applies OK to the state: kind, label and run name with blanks made '_',
// the run looked up in the module table (the last equal name wins, the
// diameter follows the name's length), the actions. Returns the message
// for a run name that no module has in a Light Esterel or SyncCharts
// chart, else "".
String apply_star_fields(vlm_tpen_etat& state, const StarFields& fields, vlm_tpen_fichier& chart);

// ---- transition dialog ----
struct TransFields {
    int kind = transition_strong;
    int priority = priority_none;
    String condition;
    ActionTexts actions;
};
TransFields trans_fields(const vlm_tpen_transition& transition, const vlm_tpen_fichier& chart);
String trans_problem(const TransFields& fields);
void apply_trans_fields(vlm_tpen_transition& transition, const TransFields& fields,
                        vlm_tpen_fichier& chart);

}  // namespace velmor
