/*
 * Defines how a state is built, how its kind and name are shown, the edits that shift or swap the
 * indices it holds, and its comparison and debug printing. Each of the three written constructors
 * draws a fresh internal name from the model's generator, so building states uses up that sequence
 * in order. Action-list edits and lookups are passed to the shared vlm_action_list helpers.
 */
#include "vlm_tpen_etat.h"

#include <ostream>

#include "chart_kinds.h"
#include "vlm_action_list.h"

namespace {
// Copies at most sixteen characters of the generated name into the array. Because letters is
// value-initialised, any slot a shorter name leaves unfilled stays zero.
std::array<char, 16> new_internal_name() {
    const String name = vlm_norm_genere_nom();
    std::array<char, 16> letters{};
    for (std::size_t k = 0; k < letters.size() && k < name.size(); ++k) letters[k] = name[k];
    return letters;
}
}  // namespace

vlm_tpen_etat::vlm_tpen_etat() : nom_interne(new_internal_name()) {}

vlm_tpen_etat::vlm_tpen_etat(int kind, const String* label, double x, double y,
                             const vlm_run_instance& r, const std::list<int>* acts)
    : type(kind),
      posx(x),
      posy(y),
      nom(label ? *label : String()),
      nom_interne(new_internal_name()),
      run(r) {
    if (acts) actions = *acts;
}

// Unlike the mouse-editing constructor, a null x, y or run keeps the member defaults: centre 0, 0
// and a run of no_run with empty renaming.
vlm_tpen_etat::vlm_tpen_etat(int kind, const String* label, const double* x, const double* y,
                             const vlm_run_instance* r, const std::list<int>* acts)
    : type(kind), nom_interne(new_internal_name()) {
    if (label) nom = *label;
    if (x) posx = *x;
    if (y) posy = *y;
    if (r) run = *r;
    if (acts) actions = *acts;
}

String vlm_tpen_etat::convert_type() const {
    if (type == velmor::state_normal) return "NS";
    if (type == velmor::state_final) return "FS";
    return "";
}

String vlm_tpen_etat::un_nom() const {
    // Uses the whole sixteen-character array, which matches the sixteen letters
    // vlm_norm_genere_nom produces.
    return nom.empty() ? String(nom_interne.begin(), nom_interne.end()) : nom;
}

void vlm_tpen_etat::translate_ident_run(int delta) {
    // no_run is skipped, so renumbering the module table never turns a state that runs nothing
    // into one that runs a module.
    if (run.ident() != velmor::no_run) run.ident(vlm_action_list::shifted(run.ident(), delta));
}

void vlm_tpen_etat::replace_action(int old_a, int new_a) {
    vlm_action_list::replace(actions, old_a, new_a);
}

bool vlm_tpen_etat::existe_action(int a) const { return vlm_action_list::contains(actions, a); }

bool vlm_tpen_etat::existe_action(const std::vector<String>& table, const String& text) const {
    // The only difference from the transition's text lookup is the true passed as the last
    // argument.
    return vlm_action_list::has_text(actions, table, text, true);
}

void vlm_tpen_etat::translate_ident_actions(int delta) {
    vlm_action_list::translate(actions, delta);
}

void vlm_tpen_etat::sup_pre_transition(int t) { transitions_pre.remove(t); }
void vlm_tpen_etat::sup_post_transition(int t) { transitions_post.remove(t); }

void vlm_tpen_etat::clear_pre_post_transitions() {
    transitions_pre.clear();
    transitions_post.clear();
}

// Positions are compared exactly as doubles, so posx 1.0 against 1.0000001 counts as different.
bool operator!=(const vlm_tpen_etat& a, const vlm_tpen_etat& b) {
    return !(a.type == b.type && a.posx == b.posx && a.posy == b.posy && a.nom == b.nom &&
             a.run == b.run && a.actions == b.actions);
}

std::ostream& operator<<(std::ostream& os, const vlm_tpen_etat& e) {
    // Each transition index is printed after a comma, so the pre list 3, 5 prints as "(,3,5)".
    os << e.convert_type() << " " << e.nom << " " << e.posx << " " << e.posy << " " << e.diametre
       << " pre trans: (";
    for (int t : e.transitions_pre) os << "," << t;
    os << ") post trans: (";
    for (int t : e.transitions_post) os << "," << t;
    os << ") ident run: " << e.run.ident() << " renommage: " << e.run.renomage();
    // The header line and the ": 3: 5" form of the actions appear only when the state has at least
    // one action.
    if (!e.actions.empty()) {
        os << "table des actions:"
           << "\n";
        for (int a : e.actions) os << ": " << a;
    }
    return os;
}
