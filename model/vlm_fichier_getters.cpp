// Getters by index, with their diagnostics, and lookups by name.
#include <algorithm>
#include <iostream>

#include "vlm_norm.h"

namespace {
// The two diagnostic lines of a getter given an index outside its table.
void report(const char* getter, const String& second_line) {
    // Reads single fields of the tables by index and finds indices by name. Each index getter goes
    // through field_or, which returns the field when the index lies in the table. Otherwise it
    // writes two diagnostic lines to the error stream and returns a fallback: "?" for declarations
    // and actions, "" for states and transitions. The lookups return the first match in table
    // order, or -1 when nothing matches, with a separate value for states.
    std::cerr << "PROBLEME DANS L'UTILISATION DE '" << getter << "()':" << std::endl;
    std::cerr << second_line << std::endl;
}
// Example: out_of_range(7) gives "IDENT 7 HORS LIMITE", and asked(7) gives "IDENT 7 DEMANDE".
String out_of_range(int i) { return "IDENT " + std::to_string(i) + " HORS LIMITE"; }
String asked(int i) { return "IDENT " + std::to_string(i) + " DEMANDE"; }

template <class T>
bool in_table(const std::vector<T>& table, int i) {
    return i >= 0 && i < static_cast<int>(table.size());
}

// The second line is passed as an argument, so it is built before the call even when the index is
// valid.
template <class T, class Field>
String field_or(const std::vector<T>& table, int i, Field field, const char* getter,
                const String& second_line, const char* fallback) {
    if (in_table(table, i)) return field(table[i]);
    report(getter, second_line);
    return fallback;
}

using var = vlm_declaration_variables;
using prog = vlm_declaration_progs;
}  // namespace

// Its second diagnostic line names no index, unlike type_input.
String vlm_tpen_fichier::nom_input(int i) const {
    return field_or(
        table_inputs, i, [](const var& v) { return v.nom(); }, "nom_input",
        "AUCUNE VARIABLE DE CE TYPE", "?");
}
String vlm_tpen_fichier::type_input(int i) const {
    return field_or(
        table_inputs, i, [](const var& v) { return v.typev(); }, "type_input", out_of_range(i),
        "?");
}
String vlm_tpen_fichier::nom_output(int i) const {
    return field_or(
        table_outputs, i, [](const var& v) { return v.nom(); }, "nom_output", out_of_range(i), "?");
}
// type_output and type_local print a fixed second line without the index.
String vlm_tpen_fichier::type_output(int i) const {
    return field_or(
        table_outputs, i, [](const var& v) { return v.typev(); }, "type_output",
        "IDENT HORS LIMITE", "?");
}
String vlm_tpen_fichier::nom_local(int i) const {
    return field_or(
        table_locals, i, [](const var& v) { return v.nom(); }, "nom_local", out_of_range(i), "?");
}
String vlm_tpen_fichier::type_local(int i) const {
    return field_or(
        table_locals, i, [](const var& v) { return v.typev(); }, "type_local", "IDENT HORS LIMITE",
        "?");
}
String vlm_tpen_fichier::nom_module_prog_externe(int i) const {
    return field_or(
        table_progs_externes, i, [](const prog& p) { return p.nom_module(); },
        "nom_module_prog_externe", out_of_range(i), "?");
}
String vlm_tpen_fichier::nom_fichier_prog_externe(int i) const {
    return field_or(
        table_progs_externes, i, [](const prog& p) { return p.nom_fichier(); },
        "nom_fichier_prog_externe", out_of_range(i), "?");
}
String vlm_tpen_fichier::chemin_prog_externe(int i) const {
    return field_or(
        table_progs_externes, i, [](const prog& p) { return p.chemin(); }, "chemin_prog_externe",
        out_of_range(i), "?");
}
String vlm_tpen_fichier::action(int i) const {
    return field_or(
        table_actions, i, [](const String& a) { return a; }, "action", out_of_range(i), "?");
}
// State and transition getters fall back to an empty text rather than "?".
String vlm_tpen_fichier::nom_etat(int i) const {
    return field_or(
        table_etats, i, [](const vlm_tpen_etat& e) { return e.mon_nom(); }, "nom_etat", asked(i),
        "");
}
String vlm_tpen_fichier::receptivite_transition(int i) const {
    return field_or(
        table_transitions, i, [](const vlm_tpen_transition& t) { return t.ma_receptivite(); },
        "receptivite_transition", asked(i), "");
}

// Counts the actions of state s. An invalid s gives 0 after its own diagnostic.
int vlm_tpen_fichier::nbr_actions(int s) const {
    if (in_table(table_etats, s)) return static_cast<int>(table_etats[s].actions.size());
    // Unlike the other getters, this message opens its quote with a backquote.
    std::cerr << "PROBLEME DANS L'UTILISATION DE `nbr_actions()':" << std::endl;
    std::cerr << "IDENT ETAT " << s << " DEMANDE" << std::endl;
    return 0;
}

namespace {
// Returns the index of the first entry satisfying key, or none. For example, outputs a, b, a
// looked up for a give 0.
template <class T, class Key>
int first_index(const std::vector<T>& table, Key key, int none = -1) {
    const auto it = std::find_if(table.begin(), table.end(), key);
    return it == table.end() ? none : static_cast<int>(it - table.begin());
}
}  // namespace

// No match gives velmor::no_state instead of -1.
int vlm_tpen_fichier::ident_etat(const String& name) const {
    return first_index(
        table_etats, [&](const vlm_tpen_etat& e) { return e.nom == name; }, velmor::no_state);
}
// A null name matches nothing.
int vlm_tpen_fichier::ident_output(const char* name) const {
    return name ? ident_output(String(name)) : -1;
}
int vlm_tpen_fichier::ident_output(const String& name) const {
    return first_index(table_outputs, [&](const var& v) { return v.nom() == name; });
}
int vlm_tpen_fichier::ident_local(const char* name) const {
    return name ? ident_local(String(name)) : -1;
}
int vlm_tpen_fichier::ident_local(const String& name) const {
    return first_index(table_locals, [&](const var& v) { return v.nom() == name; });
}
int vlm_tpen_fichier::ident_action(const String& text) const {
    return first_index(table_actions, [&](const String& a) { return a == text; });
}

// Collects the names of the inputs whose type equals the text exactly; std::set sorts them and
// drops duplicates.
std::set<String> vlm_tpen_fichier::ens_entrees(const String& type) const {
    std::set<String> names;
    for (const var& v : table_inputs)
        if (v.typev() == type) names.insert(v.nom());
    return names;
}

// Counts the inputs whose type text is exactly "bool".
int vlm_tpen_fichier::nbr_inputs_bool() const {
    return static_cast<int>(std::count_if(table_inputs.begin(), table_inputs.end(),
                                          [](const var& v) { return v.typev() == "bool"; }));
}
