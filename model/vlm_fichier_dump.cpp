// Debug dump of the whole chart model, for a developer's eyes.
#include <ostream>

#include "list_templates.h"
#include "vlm_norm.h"

namespace {

// Count line, title and header of one table, then one line per entry.
template <class Table, class Write>
void put_table(std::ostream& os, const char* name, const Table& table, Write write_entry) {
    // Writes a readable dump of the model: the module name, then each declaration table as a count
    // line, a title and one numbered line per entry. After these come the sub-charts as lists of
    // state indices, the states, and the transitions with their conditions and end states. Entries
    // are numbered from 0, matching the indices other tables use to refer to them.
    os << "  NB " << name << " : " << table.size() << "\n\n";
    os << "  TABLE DES " << name << "\n";
    os << "  ---------\n";
    int index = 0;
    for (const auto& entry : table) {
        os << "  " << index++ << " ";
        write_entry(entry);
        os << "\n";
    }
    os << "\n";
}

}  // namespace

void vlm_tpen_fichier::put(std::ostream& os) const {
    os << "  NOM MODULE : " << nom_module << "\n\n";
    // Uses each record's own stream operator, so each entry appears in that record's debug form.
    auto as_is = [&os](const auto& entry) { os << entry; };
    put_table(os, "TYPES", table_types, as_is);
    put_table(os, "FONCTIONS", table_fonctions, as_is);
    put_table(os, "CONSTANTES", table_constantes, as_is);
    put_table(os, "ENTREES", table_inputs, as_is);
    put_table(os, "CAPTEURS", table_sensors, as_is);
    put_table(os, "SORTIES", table_outputs, as_is);
    put_table(os, "LOCAUX", table_locals, as_is);
    put_table(os, "PRE", table_pres, as_is);
    put_table(os, "VARIABLES", table_variables, as_is);
    // External modules are written as module --> path : file instead of their stream operator's
    // path: file: module form.
    put_table(os, "PROGS EXTERNES", table_progs_externes, [&os](const vlm_declaration_progs& p) {
        os << p.nom_module() << " --> " << p.chemin() << " : " << p.nom_fichier();
    });
    put_table(os, "ACTIONS", table_actions, as_is);

    os << "  NB COMPOSANTES : " << composantes.size() << "\n";
    for (const std::list<int>& component : composantes) {
        os << "  - ";
        for (int state : component) os << state << " ";
        os << "\n";
    }
    os << "\n";

    os << "  NB ETATS : " << table_etats.size() << "\n";
    int index = 0;
    for (const vlm_tpen_etat& e : table_etats)
        os << "  " << index++ << " " << e.convert_type() << " " << e.mon_nom() << " "
           << e.mes_actions() << "\n";
    os << "\n";

    // Shows the transition capacity beside the count.
    os << "  NB TRANSITIONS : " << table_transitions.size() << " SUR : " << capacite_transitions
       << " POSSIBLES\n";
    index = 0;
    for (const vlm_tpen_transition& t : table_transitions)
        os << "  " << index++ << " \"" << t.ma_receptivite() << "\" " << t.mes_actions()
           << "  AMONT=" << t.mon_ident_etat_amont() << "  AVAL=" << t.mon_ident_etat_aval()
           << "\n";
    // Flushes the stream so everything written appears at once.
    os << std::flush;
}
