/*
 * Defines how a transition is built, a light check of its condition text, and the index edits that
 * keep a transition in step when the chart's state or action tables are renumbered. The four
 * constructors differ in which fields they take. The pointer form keeps the defaults for null
 * pointers, the others copy values directly, and the first two leave priority at priority_none and
 * the actions empty. Action edits and lookups are passed to the shared vlm_action_list helpers.
 */
#include "vlm_tpen_transition.h"

#include <algorithm>

#include "vlm_action_list.h"

vlm_tpen_transition::vlm_tpen_transition(int source, int target, double label_x, double label_y)
    : x_receptivite(label_x),
      y_receptivite(label_y),
      ident_etat_amont(source),
      ident_etat_aval(target) {}

vlm_tpen_transition::vlm_tpen_transition(int source, int target, int kind,
                                         const std::list<double>& points, double label_x,
                                         double label_y)
    : type_trans(kind),
      x_receptivite(label_x),
      y_receptivite(label_y),
      positions(points),
      ident_etat_amont(source),
      ident_etat_aval(target) {}

// Priority is passed by value, so this form always sets it. A null points, label position,
// condition or actions pointer keeps the empty or zero default.
vlm_tpen_transition::vlm_tpen_transition(int source, int target, int kind,
                                         const std::list<double>* points, const double* label_x,
                                         const double* label_y, int priority,
                                         const String* condition, const std::list<int>* acts)
    : type_trans(kind), priorite(priority), ident_etat_amont(source), ident_etat_aval(target) {
    if (points) positions = *points;
    if (label_x) x_receptivite = *label_x;
    if (label_y) y_receptivite = *label_y;
    if (condition) receptivite = *condition;
    if (acts) actions = *acts;
}

vlm_tpen_transition::vlm_tpen_transition(int source, int target, int kind, double label_x,
                                         double label_y, int priority, const String& condition,
                                         const std::list<int>& acts)
    : type_trans(kind),
      priorite(priority),
      receptivite(condition),
      x_receptivite(label_x),
      y_receptivite(label_y),
      actions(acts),
      ident_etat_amont(source),
      ident_etat_aval(target) {}

// The checks run in order, so '/' wins over bracket balance. "a/(b" gives 1, "a and (b" gives 2
// and "(a)" gives 0. Only the counts are compared, so ")a(" also gives 0.
int vlm_tpen_transition::test_syntaxe_receptivite() const {
    if (receptivite.find('/') != String::npos) return 1;
    const auto open = std::count(receptivite.begin(), receptivite.end(), '(');
    const auto close = std::count(receptivite.begin(), receptivite.end(), ')');
    return open != close ? 2 : 0;
}

void vlm_tpen_transition::translate_ident_etats(int delta) {
    using vlm_action_list::shifted;
    // no_state is skipped, so an initial transition keeps having no source after renumbering and
    // still counts as initial.
    if (ident_etat_amont != velmor::no_state) ident_etat_amont = shifted(ident_etat_amont, delta);
    if (ident_etat_aval != velmor::no_state) ident_etat_aval = shifted(ident_etat_aval, delta);
}

void vlm_tpen_transition::add_actions(const std::list<int>& a) {
    // Appends after the existing entries without removing duplicates. For example, 1, 2 plus 2, 3
    // gives 1, 2, 2, 3.
    actions.insert(actions.end(), a.begin(), a.end());
}

void vlm_tpen_transition::replace_action(int old_a, int new_a) {
    vlm_action_list::replace(actions, old_a, new_a);
}

bool vlm_tpen_transition::existe_action(int a) const {
    return vlm_action_list::contains(actions, a);
}

bool vlm_tpen_transition::existe_action(const std::vector<String>& table,
                                        const String& text) const {
    // This is the same lookup as the state's, called with false as the last argument.
    return vlm_action_list::has_text(actions, table, text, false);
}

void vlm_tpen_transition::translate_ident_actions(int delta) {
    vlm_action_list::translate(actions, delta);
}
