// The grammar's actions: trace line first, then the value.
#include "parse_vlm_actions.h"

#include <climits>
#include <cmath>
#include <utility>
#include <vector>
#include <iostream>
#include <sstream>

#include "parse_vlm_parser.h"
#include "vlm_lexer.h"
#include "vlm_load_check.h"
#include "vlm_norm.h"

namespace {

// Decimal value of a NUMBER text ('-'? digits), clamped to the int range
// where atoi would overflow.
int entier_borne(const char* text) {
    bool negatif = *text == '-';
    if (negatif) ++text;
    long long v = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        v = v * 10 + (*text - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negatif) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Gives the pending extreme numbers to the fields of the element just built:
// each field whose value is INT_MAX or INT_MIN took the next one, in the
// order of the file. `champs` lists (field, value) in that order; a field
// below 0 is not kept.
void attache_nombres(char kind, int index, const std::vector<std::pair<int, int>>& champs) {
    std::vector<String>& extremes = pvlm_parser->nombres_extremes;
    std::size_t suivant = 0;
    for (const auto& [champ, valeur] : champs) {
        if (valeur != INT_MAX && valeur != INT_MIN) continue;
        if (suivant == extremes.size()) break;
        if (champ >= 0)
            pvlm_parser->nombres.champs[std::make_tuple(kind, index, champ)] = extremes[suivant];
        ++suivant;
    }
    extremes.clear();
}

template <class T>
std::unique_ptr<T> possede(T* p) {
    return std::unique_ptr<T>(p);
}

template <class L>
const L& ou_vide(const std::unique_ptr<L>& p) {
    static const L vide;
    return p ? *p : vide;
}

}  // namespace

int vlmlex(VLMSTYPE*) { return pvlm_parser->lexer->yylex(); }

void vlmerror(const char* message) { std::cerr << message << std::endl; }

void vlm_trace(int g, int a, const char* text) {
    if (pvlm_parser->log) vlm_debuger_law(g, a, text, pvlm_parser->debug, *pvlm_parser->log);
}

const char* vlm_texte_lexeme() { return pvlm_parser->lexer->YYText(); }

void vlm_cree_chart(int g, int a, const char* text, String* nom, int modele, vlm_textes* types,
                    vlm_variables* inputs, vlm_variables* sensors, vlm_variables* outputs,
                    vlm_variables* locals, vlm_variables* variables, vlm_progs* runs,
                    vlm_fonctions* fonctions, vlm_constantes* constantes, vlm_pres* pres,
                    vlm_textes* actions) {
    auto n = possede(nom);
    auto t = possede(types);
    auto i = possede(inputs);
    auto s = possede(sensors);
    auto o = possede(outputs);
    auto l = possede(locals);
    auto v = possede(variables);
    auto r = possede(runs);
    auto f = possede(fonctions);
    auto c = possede(constantes);
    auto p = possede(pres);
    auto ac = possede(actions);
    vlm_trace(g, a, text);
    pvlm_parser->result =
        new vlm_tpen_fichier(n.get(), modele, t.get(), i.get(), s.get(), o.get(), l.get(), v.get(),
                             r.get(), f.get(), c.get(), p.get(), ac.get());
}

void vlm_cree_chart_sans_actions(int g, int a, const char* text, String* nom, int modele,
                                 vlm_textes* types, vlm_variables* inputs, vlm_variables* sensors,
                                 vlm_variables* outputs, vlm_variables* locals,
                                 vlm_variables* variables, vlm_progs* runs,
                                 vlm_fonctions* fonctions, vlm_constantes* constantes) {
    auto actions = std::make_unique<vlm_textes>();
    for (const auto& o : *outputs) actions->push_back(o.nom());
    std::cerr << "Construction de la table des actions a partir de celle des outputs..."
              << std::endl;
    vlm_cree_chart(g, a, text, nom, modele, types, inputs, sensors, outputs, locals, variables,
                   runs, fonctions, constantes, nullptr, actions.release());
}

void vlm_finit_chart(int g, int a, const char* text) {
    vlm_trace(g, a, text);
    vlm_tpen_fichier& chart = *pvlm_parser->result;
    std::ostringstream avertissements;
    if (!pvlm_parser->coordonnee_hors_bornes.empty()) {
        pvlm_parser->refus = "coordinate " + pvlm_parser->coordonnee_hors_bornes + " too large";
        return;
    }
    pvlm_parser->refus = vlm_verifie_chart(chart, pvlm_parser->nombres, avertissements);
    pvlm_parser->avertissements = avertissements.str();
    if (!pvlm_parser->refus.empty()) return;
    chart.normalise_diametre_etats();
    chart.update_simple_connexite();
    chart.raj_pre_post_transitions();
}

int vlm_modele_nombre(int g, int a) {
    vlm_trace(g, a, vlm_texte_lexeme());
    int n = entier_borne(vlm_texte_lexeme());
    pvlm_parser->nombres.modele = vlm_texte_lexeme();
    // INT_MAX stays: it is refused later and must not overflow here.
    return n > 0 && n < INT_MAX ? n + 1 : n;
}

int vlm_modele_mot_cle(int modele, int g, int a) {
    vlm_trace(g, a, vlm_texte_lexeme());
    return modele;
}

String* vlm_mot(int g, int a) {
    vlm_trace(g, a, vlm_texte_lexeme());
    return new String(vlm_texte_lexeme());
}

String* vlm_texte_vide() { return new String(); }

String* vlm_chaine(int g, int a) {
    vlm_trace(g, a, vlm_texte_lexeme());
    return new String(substitute_char(vlm_texte_lexeme(), '"', String()));
}

int vlm_ident(int g, int a) {
    vlm_trace(g, a, vlm_texte_lexeme());
    const int n = entier_borne(vlm_texte_lexeme());
    if (n == INT_MAX || n == INT_MIN) pvlm_parser->nombres_extremes.push_back(vlm_texte_lexeme());
    return n;
}

double vlm_coord_entiere(int g, int a) {
    vlm_trace(g, a, vlm_texte_lexeme());
    return entier_borne(vlm_texte_lexeme());
}

double vlm_coord_decimale(int g, int a) {
    vlm_trace(g, a, vlm_texte_lexeme());
    const double v = static_cast<double>(Stod(vlm_texte_lexeme(), '.'));
    if (!std::isfinite(v) && pvlm_parser->coordonnee_hors_bornes.empty())
        pvlm_parser->coordonnee_hors_bornes = vlm_texte_lexeme();
    return v;
}

double vlm_position(double value, int g, int a) {
    vlm_trace(g, a, vlm_texte_lexeme());
    return value;
}

vlm_declaration_variables* vlm_inoutput(String* nom, String* type, int g, int a, const char* text) {
    auto n = possede(nom);
    auto t = possede(type);
    vlm_trace(g, a, text);
    return new vlm_declaration_variables(t.get(), n.get());
}

vlm_declaration_progs* vlm_run_chemin_complet(String* chemin, String* module, int g, int a,
                                              const char* text) {
    auto c = possede(chemin);
    auto m = possede(module);
    vlm_trace(g, a, text);
    String fichier;
    String avant = last_record(*c, '/', fichier);
    vlm_variables vide;
    return new vlm_declaration_progs(&avant, &fichier, m.get(), &vide, &vide, &vide);
}

vlm_declaration_progs* vlm_run(String* chemin, String* fichier, String* module,
                               vlm_variables* inputs, vlm_variables* sensors,
                               vlm_variables* outputs, int g, int a, const char* text) {
    auto c = possede(chemin);
    auto f = possede(fichier);
    auto m = possede(module);
    auto i = possede(inputs);
    auto s = possede(sensors);
    auto o = possede(outputs);
    vlm_trace(g, a, text);
    return new vlm_declaration_progs(c.get(), f.get(), m.get(), &ou_vide(i), &ou_vide(s),
                                     &ou_vide(o));
}

vlm_declaration_functions* vlm_fonction(String* resultat, String* nom, vlm_textes* arguments, int g,
                                        int a, const char* text) {
    auto r = possede(resultat);
    auto n = possede(nom);
    auto args = possede(arguments);
    vlm_trace(g, a, text);
    return new vlm_declaration_functions(r.get(), n.get(), args.get());
}

vlm_declaration_constants* vlm_constante(String* type, String* nom, String* valeur, int g, int a,
                                         const char* text) {
    auto t = possede(type);
    auto n = nom ? possede(nom) : std::make_unique<String>();
    auto v = possede(valeur);
    vlm_trace(g, a, text);
    return new vlm_declaration_constants(t.get(), n.get(), v.get());
}

vlm_declaration_pres* vlm_pre(String* prename, String* actualname, String* initialname, int g,
                              int a, const char* text) {
    auto p = possede(prename);
    auto n = possede(actualname);
    auto i = possede(initialname);
    vlm_trace(g, a, text);
    return new vlm_declaration_pres(p.get(), n.get(), i.get());
}

void vlm_installe_etats(vlm_etats* etats, int g, int a, const char* text) {
    auto e = possede(etats);
    vlm_trace(g, a, text);
    pvlm_parser->result->parse_etats(std::move(*e));
}

void vlm_installe_transitions(vlm_transitions* transitions, int g, int a, const char* text) {
    auto t = possede(transitions);
    vlm_trace(g, a, text);
    pvlm_parser->result->parse_transitions(std::move(*t));
}

void vlm_encapsulation(int g, int a, const char* text) {
    vlm_trace(g, a, text);
    pvlm_parser->result->set_encapsulation();
}

vlm_tpen_etat* vlm_etat(int type, String* nom, double x, double y, vlm_run_instance* run,
                        vlm_entiers* actions, int g, int a, const char* text) {
    auto n = possede(nom);
    auto r = run ? possede(run) : std::make_unique<vlm_run_instance>();
    auto ac = possede(actions);
    vlm_trace(g, a, text);
    if (!pvlm_parser->nombres_extremes.empty()) {
        std::vector<std::pair<int, int>> champs;
        if (run) champs.emplace_back(0, r->ident());
        if (ac)
            for (int v : *ac)
                champs.emplace_back(static_cast<int>(champs.size() + (run ? 0 : 1)), v);
        attache_nombres('S', pvlm_parser->etats_lus, champs);
    }
    ++pvlm_parser->etats_lus;
    return new vlm_tpen_etat(type, n.get(), &x, &y, r.get(), ac.get());
}

int vlm_type_etat(int type, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    return type;
}

String* vlm_nom_etat(String* nom, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    return nom;
}

vlm_run_instance* vlm_instance_run(int ident, String* renommage, int g, int a, const char* text) {
    auto r = renommage ? possede(renommage) : std::make_unique<String>();
    vlm_trace(g, a, text);
    return new vlm_run_instance(ident, *r);
}

int vlm_action_associe(int ident, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    return ident;
}

vlm_tpen_transition* vlm_transition(int source, int cible, int type, vlm_reels* points, double x,
                                    double y, int priorite, String* condition, vlm_entiers* actions,
                                    int g, int a, const char* text) {
    auto p = possede(points);
    auto c = possede(condition);
    auto ac = possede(actions);
    vlm_trace(g, a, text);
    if (!pvlm_parser->nombres_extremes.empty()) {
        std::vector<std::pair<int, int>> champs = {
            {0, source}, {1, cible}, {-1, type}, {-1, priorite}};
        int champ = 2;
        if (ac)
            for (int v : *ac) champs.emplace_back(champ++, v);
        attache_nombres('T', pvlm_parser->transitions_lus, champs);
    }
    ++pvlm_parser->transitions_lus;
    return new vlm_tpen_transition(source, cible, type, p.get(), &x, &y, priorite, c.get(),
                                   ac.get());
}

vlm_reels* vlm_ajoute_point(vlm_reels* points, double x, double y, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    points->push_back(x);
    points->push_back(y);
    return points;
}
