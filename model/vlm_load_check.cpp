#include "vlm_load_check.h"

#include <ostream>
#include <sstream>

#include "chart_kinds.h"
#include "vlm_norm.h"

namespace {

bool dans(int i, int n) { return i >= 0 && i < n; }

// The action list without the indices outside the table, one warning each;
// the k-th action is field premier_champ + k of the element.
std::list<int> actions_valides(const std::list<int>& actions, int nb_actions, const char* element,
                               int index, const vlm_nombres_lus& lus, int premier_champ,
                               std::ostream& warnings) {
    std::list<int> gardees;
    int champ = premier_champ;
    for (int a : actions) {
        if (dans(a, nb_actions)) {
            gardees.push_back(a);
        } else {
            warnings << "warning: " << element << ' ' << index << ": action "
                     << lus.texte(*element == 's' ? 'S' : 'T', index, champ, a)
                     << " outside the action table (" << nb_actions << " actions), dropped"
                     << std::endl;
        }
        ++champ;
    }
    return gardees;
}

}  // namespace

String vlm_nombres_lus::texte(char kind, int index, int field, int value) const {
    const auto it = champs.find(std::make_tuple(kind, index, field));
    return it != champs.end() ? it->second : std::to_string(value);
}

String vlm_verifie_chart(vlm_tpen_fichier& chart, const vlm_nombres_lus& lus,
                         std::ostream& warnings) {
    std::ostringstream refus;
    if (chart.modele < velmor::model_none || chart.modele > velmor::model_synccharts) {
        refus << "header: model number " << lus.modele << " outside -1 .. 2";
        return refus.str();
    }
    const int nb_etats = chart.nbr_etats();
    for (int j = 0; j < chart.nbr_transitions(); ++j) {
        const vlm_tpen_transition& t = chart.table_transitions[j];
        const int source = t.mon_ident_etat_amont();
        const int cible = t.mon_ident_etat_aval();
        const char* bout = nullptr;
        String valeur;
        if (source != -1 && !dans(source, nb_etats)) {
            bout = "source";
            valeur = lus.texte('T', j, 0, source);
        } else if (cible != -1 && !dans(cible, nb_etats)) {
            bout = "target";
            valeur = lus.texte('T', j, 1, cible);
        }
        if (bout) {
            refus << "transition " << j << ": " << bout << ' ' << valeur << " outside -1 .. "
                  << nb_etats - 1;
            return refus.str();
        }
    }

    const int nb_actions = chart.nbr_actions();
    const int nb_progs = chart.nbr_progs_externes();
    for (int i = 0; i < nb_etats; ++i) {
        vlm_tpen_etat& e = chart.table_etats[i];
        const std::list<int> avant = e.mes_actions();
        const std::list<int> gardees =
            actions_valides(avant, nb_actions, "state", i, lus, 1, warnings);
        if (gardees.size() != avant.size()) {
            e.efface_actions();
            for (int a : gardees) e.add_action(a);
        }
        const int run = e.mon_ident_run();
        if (run != -1 && !dans(run, nb_progs)) {
            warnings << "warning: state " << i << ": run " << lus.texte('S', i, 0, run)
                     << " outside the external-module table (" << nb_progs << " modules), set to -1"
                     << std::endl;
            e.change_ident_run(-1);
        }
    }
    for (int j = 0; j < chart.nbr_transitions(); ++j) {
        vlm_tpen_transition& t = chart.table_transitions[j];
        const std::list<int> avant = t.mes_actions();
        const std::list<int> gardees =
            actions_valides(avant, nb_actions, "transition", j, lus, 2, warnings);
        if (gardees.size() != avant.size()) t.modif_actions(gardees);
    }
    return String();
}
