// The model-file writer: the chart's sections and one item per element.
#include "vlm_writer.h"

#include <ostream>

#include "atomic_file.h"
#include "chart_kinds.h"
#include "vlm_norm.h"
#include "vlm_writer_check.h"
#include "vlm_writer_format.h"

namespace {

const char* mot_cle_modele(int modele) {
    switch (modele) {
        case velmor::model_basic_automaton: return "basic_model:";
        case velmor::model_parallel_automata: return "par_automata_model:";
        case velmor::model_light_esterel: return "light_esterel_model:";
        default: return "synccharts_model:";
    }
}

std::ostream& entre_guillemets(std::ostream& os, const String& s) { return os << '"' << s << '"'; }

// One section: keyword line, items separated by ",", the ";" line.
template <class Table, class Item>
void section(std::ostream& os, const char* mot_cle, const Table& table, Item ecrit,
             bool derniere = false) {
    os << mot_cle << '\n';
    size_t i = 0;
    for (const auto& element : table) {
        ecrit(element);
        if (++i < table.size()) os << ',';
        os << '\n';
    }
    os << ";\n";
    if (!derniere) os << '\n';
}

// A run's input or output list: items separated by "," and a line end, the
// last one followed by ';'.
void liste_run(std::ostream& os, const char* mot_cle,
               const std::list<vlm_declaration_variables>& l) {
    os << mot_cle << '\n';
    size_t i = 0;
    for (const auto& v : l) {
        v.put_vlm(os);
        os << (++i < l.size() ? ",\n" : ";\n");
    }
    if (l.empty()) os << ";\n";
}

}  // namespace

std::ostream& vlm_declaration_variables::put_vlm(std::ostream& os) const {
    return os << nom_ << ": " << typev_;
}

std::ostream& vlm_declaration_constants::put_vlm(std::ostream& os) const {
    os << typev_ << ' ' << name_ << ' ';
    return entre_guillemets(os, value_);
}

std::ostream& vlm_declaration_functions::put_vlm(std::ostream& os) const {
    os << result_ << ' ' << name_ << '(';
    size_t i = 0;
    for (const String& a : arguments_) os << (i++ ? "," : "") << a;
    return os << ')';
}

std::ostream& vlm_declaration_pres::put_vlm(std::ostream& os) const {
    return os << prename_ << ' ' << actualname_ << ' ' << initialname_;
}

std::ostream& vlm_declaration_progs::put_vlm(std::ostream& os) const {
    entre_guillemets(os, chemin_) << ": " << nom_fichier_ << ": " << nom_module_ << ": \n";
    liste_run(os, "Input:", inputs_);
    os << "Sensor:\n;\n";
    liste_run(os, "Output:", outputs_);
    return os;
}

std::ostream& vlm_tpen_etat::put_vlm(std::ostream& os, vlm_tpen_fichier&) const {
    os << convert_type() << ": ";
    entre_guillemets(os, nom) << ' ' << vlm_texte_reel(posx) << ' ' << vlm_texte_reel(posy) << " : "
                              << run.ident();
    if (run.ident() != -1 && !run.renomage().empty()) entre_guillemets(os << ' ', run.renomage());
    os << " : ";
    for (int a : actions) os << a << ' ';
    return os << ' ';
}

std::ostream& vlm_tpen_transition::put_vlm(std::ostream& os, int model_kind) const {
    os << "From: " << ident_etat_amont << " To: " << ident_etat_aval;
    if (model_kind == velmor::model_light_esterel || model_kind == velmor::model_synccharts)
        os << " Type: " << type_trans;
    os << " By:";
    for (auto p = positions.begin(); p != positions.end(); ++p) {
        os << ' ' << vlm_texte_reel(*p);
        if (++p == positions.end()) break;
        os << ',' << vlm_texte_reel(*p);
    }
    os << " : " << vlm_texte_reel(x_receptivite) << ' ' << vlm_texte_reel(y_receptivite) << ' '
       << priorite << ' ';
    entre_guillemets(os, receptivite) << " / ";
    size_t i = 0;
    for (int a : actions) os << (i++ ? " " : "") << a;
    return os;
}

void vlm_ecrit_chart(vlm_tpen_fichier& c, std::ostream& os, const String& module_name) {
    os << "Name: " << module_name << " : " << mot_cle_modele(c.modele) << ";\n\n";
    auto mot = [&os](const String& s) { os << s; };
    auto element = [&os](const auto& e) { e.put_vlm(os); };
    section(os, "Type:", c.table_types, mot);
    section(os, "Input:", c.table_inputs, element);
    section(os, "Sensor:", c.table_sensors, element);
    section(os, "Output:", c.table_outputs, element);
    section(os, "Local:", c.table_locals, element);
    section(os, "Variable:", c.table_variables, element);
    section(os, "Run:", c.table_progs_externes, element);
    section(os, "Function:", c.table_fonctions, element);
    section(os, "Constant:", c.table_constantes, element);
    section(os, "Pre:", c.table_pres, element);
    section(os, "Action:", c.table_actions, [&os](const String& a) { entre_guillemets(os, a); });
    section(os, "Star:", c.table_etats, [&os, &c](const vlm_tpen_etat& e) { e.put_vlm(os, c); });
    section(
        os, "Transition:", c.table_transitions,
        [&os, &c](const vlm_tpen_transition& t) { t.put_vlm(os, c.modele); }, true);
}

bool vlm_tpen_fichier::put_vlm(const String& path, const String& module_name, String* why) {
    String probleme = vlm_limite_ecriture(*this, module_name);
    if (probleme.empty()) {
        velmor::AtomicFile fichier(path);
        if (!fichier.is_open()) {
            probleme = fichier.error();
        } else {
            vlm_ecrit_chart(*this, fichier.stream(), module_name);
            if (!fichier.commit()) probleme = fichier.error();
        }
    }
    if (why) *why = probleme;
    return probleme.empty();
}
