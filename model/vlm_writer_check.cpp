#include "vlm_writer_check.h"

#include <cmath>
#include <sstream>

#include "chart_kinds.h"
#include "vlm_norm.h"
#include "vlm_writer_format.h"

namespace {

// Collects the first broken rule; every later test is skipped.
class Verification {
public:
    bool ok() const { return probleme_.empty(); }
    const String& probleme() const { return probleme_; }

    void mot(const String& element, const String& s) {
        if (ok() && !vlm_est_mot(s))
            echec(element,
                  "\"" + s + "\" is not a word (letters, digits and '_', not digits alone)");
    }
    void mot_ou_vide(const String& element, const String& s) {
        if (!s.empty()) mot(element, s);
    }
    // A word written right before ':'.
    void nom(const String& element, const String& s) {
        mot(element, s);
        if (ok() && vlm_est_mot_cle(s))
            echec(element, "\"" + s + "\" reads as a keyword before ':'");
    }
    void chaine(const String& element, const String& s) {
        if (ok() && s.find('"') != String::npos) echec(element, "contains '\"'");
    }
    void reel(const String& element, double v) {
        if (ok() && !std::isfinite(v)) echec(element, "is not a finite number");
    }
    void indice(const String& element, int i, int premier, int nombre, const char* table) {
        if (ok() && (i < premier || i >= nombre)) {
            std::ostringstream m;
            m << i << " is not " << table;
            echec(element, m.str());
        }
    }
    void echec(const String& element, const String& regle) { probleme_ = element + ": " + regle; }

private:
    String probleme_;
};

String nomme(const char* table, size_t i, const char* champ = nullptr) {
    std::ostringstream s;
    s << table << ' ' << i;
    if (champ) s << ' ' << champ;
    return s.str();
}

void variables(Verification& v, const std::vector<vlm_declaration_variables>& table,
               const String& quoi) {
    for (size_t i = 0; i < table.size() && v.ok(); ++i) {
        v.nom(nomme(quoi.c_str(), i, "name"), table[i].nom());
        v.mot_ou_vide(nomme(quoi.c_str(), i, "type"), table[i].typev());
    }
}

void variables(Verification& v, const std::list<vlm_declaration_variables>& liste,
               const String& quoi) {
    variables(v, std::vector<vlm_declaration_variables>(liste.begin(), liste.end()), quoi);
}

void declarations(Verification& v, const vlm_tpen_fichier& c) {
    for (size_t i = 0; i < c.table_types.size(); ++i) v.mot(nomme("type", i), c.table_types[i]);
    variables(v, c.table_inputs, "input");
    variables(v, c.table_sensors, "sensor");
    variables(v, c.table_outputs, "output");
    variables(v, c.table_locals, "local");
    variables(v, c.table_variables, "variable");
    for (size_t i = 0; i < c.table_progs_externes.size(); ++i) {
        const vlm_declaration_progs& p = c.table_progs_externes[i];
        v.chaine(nomme("run", i, "path"), p.chemin());
        v.nom(nomme("run", i, "file name"), p.nom_fichier());
        v.nom(nomme("run", i, "module name"), p.nom_module());
        variables(v, p.my_inputs_list(), nomme("run", i, "input"));
        variables(v, p.my_outputs_list(), nomme("run", i, "output"));
    }
    for (size_t i = 0; i < c.table_fonctions.size(); ++i) {
        const vlm_declaration_functions& f = c.table_fonctions[i];
        v.mot(nomme("function", i, "result"), f.result());
        v.mot(nomme("function", i, "name"), f.name());
        for (const String& a : f.arguments()) v.mot(nomme("function", i, "argument"), a);
    }
    for (size_t i = 0; i < c.table_constantes.size(); ++i) {
        const vlm_declaration_constants& k = c.table_constantes[i];
        v.mot(nomme("constant", i, "type"), k.typev());
        v.mot_ou_vide(nomme("constant", i, "name"), k.name());
        v.chaine(nomme("constant", i, "value"), k.value());
    }
    for (size_t i = 0; i < c.table_pres.size(); ++i) {
        const vlm_declaration_pres& p = c.table_pres[i];
        v.mot(nomme("pre", i, "name"), p.prename());
        v.mot(nomme("pre", i, "signal"), p.actualname());
        v.mot(nomme("pre", i, "initial value"), p.initialname());
    }
    for (size_t i = 0; i < c.table_actions.size(); ++i)
        v.chaine(nomme("action", i), c.table_actions[i]);
}

void actions(Verification& v, const String& element, const std::list<int>& liste, int nb) {
    for (int a : liste) v.indice(element, a, 0, nb, "an index of the action table");
}

void etats(Verification& v, const vlm_tpen_fichier& c) {
    for (size_t i = 0; i < c.table_etats.size() && v.ok(); ++i) {
        const vlm_tpen_etat& e = c.table_etats[i];
        if (e.mon_type() != velmor::state_normal && e.mon_type() != velmor::state_final)
            v.echec(nomme("state", i, "kind"), "is neither 1 (NS) nor 2 (FS)");
        v.chaine(nomme("state", i, "label"), e.mon_nom());
        v.reel(nomme("state", i, "x"), e.ma_posx());
        v.reel(nomme("state", i, "y"), e.ma_posy());
        v.indice(nomme("state", i, "run"), e.mon_ident_run(), -1, c.nbr_progs_externes(),
                 "-1 or an index of the external-module table");
        if (e.mon_ident_run() != -1)
            v.chaine(nomme("state", i, "renaming"), e.mes_renomages_param_run());
        actions(v, nomme("state", i, "action"), e.mes_actions(), c.nbr_actions());
    }
}

void transitions(Verification& v, const vlm_tpen_fichier& c) {
    for (size_t j = 0; j < c.table_transitions.size() && v.ok(); ++j) {
        const vlm_tpen_transition& t = c.table_transitions[j];
        const char* etat = "-1 or a state index";
        v.indice(nomme("transition", j, "source"), t.mon_ident_etat_amont(), -1, c.nbr_etats(),
                 etat);
        v.indice(nomme("transition", j, "target"), t.mon_ident_etat_aval(), -1, c.nbr_etats(),
                 etat);
        const std::list<double> points = t.liste_positions();
        if (v.ok() && points.size() % 2 != 0)
            v.echec(nomme("transition", j, "control points"), "odd number of coordinates");
        for (double p : points) v.reel(nomme("transition", j, "control point"), p);
        v.reel(nomme("transition", j, "label x"), t.posx_receptivite());
        v.reel(nomme("transition", j, "label y"), t.posy_receptivite());
        v.chaine(nomme("transition", j, "condition"), t.ma_receptivite());
        actions(v, nomme("transition", j, "action"), t.mes_actions(), c.nbr_actions());
    }
}

}  // namespace

String vlm_limite_ecriture(const vlm_tpen_fichier& chart, const String& module_name) {
    Verification v;
    if (chart.modele < velmor::model_basic_automaton) {
        v.echec("chart", "has no model kind");
    } else if (chart.modele > velmor::model_synccharts) {
        v.echec("chart", "model kind " + std::to_string(chart.modele) + " is unknown");
    }
    v.mot("module name", module_name);
    declarations(v, chart);
    etats(v, chart);
    transitions(v, chart);
    return v.probleme();
}
