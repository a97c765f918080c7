// The model-file writer: the chart's sections and one item per element.
#include "vlm_writer.h"

#include <ostream>

#include "atomic_file.h"
#include "chart_kinds.h"
#include "vlm_norm.h"
#include "vlm_writer_check.h"
#include "vlm_writer_format.h"

namespace {

// Every value other than the first three kinds writes the synccharts keyword. vlm_write_problem
// rejects kinds outside the known range before writing.
const char* model_keyword(int model) {
    switch (model) {
        case velmor::model_basic_automaton: return "basic_model:";
        case velmor::model_parallel_automata: return "par_automata_model:";
        case velmor::model_light_esterel: return "light_esterel_model:";
        default: return "synccharts_model:";
    }
}

std::ostream& quoted(std::ostream& os, const String& s) { return os << '"' << s << '"'; }

// One section: keyword line, items separated by ",", the ";" line.
template <class Table, class Item>
void section(std::ostream& os, const char* keyword, const Table& table, Item write_item,
             bool last = false) {
    // Example: two items give "Input:\na,\nb\n;\n". Even an empty table still gets its keyword and
    // ";" lines.
    os << keyword << '\n';
    size_t i = 0;
    for (const auto& element : table) {
        write_item(element);
        if (++i < table.size()) os << ',';
        os << '\n';
    }
    os << ";\n";
    // A blank line separates sections; the last one ends the file without it.
    if (!last) os << '\n';
}

// A run's input or output list: items separated by "," and a line end, the
// last one followed by ';'.
void run_list(std::ostream& os, const char* keyword,
              const std::list<vlm_declaration_variables>& l) {
    // Unlike section, the ';' ends the last item's own line. Example: "i: bool,\nj: bool;\n". An
    // empty list writes ";" alone.
    os << keyword << '\n';
    size_t i = 0;
    for (const auto& v : l) {
        v.put_vlm(os);
        os << (++i < l.size() ? ",\n" : ";\n");
    }
    if (l.empty()) os << ";\n";
}

}  // namespace

std::ostream& vlm_declaration_variables::put_vlm(std::ostream& os) const {
    // A variable written with an empty type appears as "name: ".
    return os << nom_ << ": " << typev_;
}

std::ostream& vlm_declaration_constants::put_vlm(std::ostream& os) const {
    os << typev_ << ' ' << name_ << ' ';
    return quoted(os, value_);
}

std::ostream& vlm_declaration_functions::put_vlm(std::ostream& os) const {
    os << result_ << ' ' << name_ << '(';
    size_t i = 0;
    // Arguments are joined by ',' with no spaces, e.g. "int f(a,b)".
    for (const String& a : arguments_) os << (i++ ? "," : "") << a;
    return os << ')';
}

std::ostream& vlm_declaration_pres::put_vlm(std::ostream& os) const {
    return os << prename_ << ' ' << actualname_ << ' ' << initialname_;
}

std::ostream& vlm_declaration_progs::put_vlm(std::ostream& os) const {
    // Path quoted, then file and module names, each followed by ": ". The Sensor list of a run is
    // always written empty.
    quoted(os, chemin_) << ": " << nom_fichier_ << ": " << nom_module_ << ": \n";
    run_list(os, "Input:", inputs_);
    os << "Sensor:\n;\n";
    run_list(os, "Output:", outputs_);
    return os;
}

std::ostream& vlm_tpen_etat::put_vlm(std::ostream& os, vlm_tpen_fichier&) const {
    os << convert_type() << ": ";
    quoted(os, nom) << ' ' << vlm_real_text(posx) << ' ' << vlm_real_text(posy) << " : "
                    << run.ident();
    // The quoted renaming is written only when a run is attached and the renaming is not empty.
    // This matches the check, which reads the renaming only for an attached run.
    if (run.ident() != velmor::no_run && !run.renomage().empty()) quoted(os << ' ', run.renomage());
    os << " : ";
    // Each action index is followed by a space.
    for (int a : actions) os << a << ' ';
    return os << ' ';
}

std::ostream& vlm_tpen_transition::put_vlm(std::ostream& os, int model_kind) const {
    os << "From: " << ident_etat_amont << " To: " << ident_etat_aval;
    // Only these two models carry a transition type.
    if (model_kind == velmor::model_light_esterel || model_kind == velmor::model_synccharts)
        os << " Type: " << type_trans;
    os << " By:";
    // p advances twice per pass, writing "x,y" pairs separated by spaces. An odd trailing x would
    // be written alone, which the check forbids.
    for (auto p = positions.begin(); p != positions.end(); ++p) {
        os << ' ' << vlm_real_text(*p);
        if (++p == positions.end()) break;
        os << ',' << vlm_real_text(*p);
    }
    os << " : " << vlm_real_text(x_receptivite) << ' ' << vlm_real_text(y_receptivite) << ' '
       << priorite << ' ';
    quoted(os, receptivite) << " / ";
    size_t i = 0;
    for (int a : actions) os << (i++ ? " " : "") << a;
    return os;
}

// Sections come in the order the reader expects. Transitions are last, so they are written without
// a trailing blank line.
void vlm_write_chart(vlm_tpen_fichier& c, std::ostream& os, const String& module_name) {
    os << "Name: " << module_name << " : " << model_keyword(c.modele) << ";\n\n";
    auto word = [&os](const String& s) { os << s; };
    auto element = [&os](const auto& e) { e.put_vlm(os); };
    section(os, "Type:", c.table_types, word);
    section(os, "Input:", c.table_inputs, element);
    section(os, "Sensor:", c.table_sensors, element);
    section(os, "Output:", c.table_outputs, element);
    section(os, "Local:", c.table_locals, element);
    section(os, "Variable:", c.table_variables, element);
    section(os, "Run:", c.table_progs_externes, element);
    section(os, "Function:", c.table_fonctions, element);
    section(os, "Constant:", c.table_constantes, element);
    section(os, "Pre:", c.table_pres, element);
    section(os, "Action:", c.table_actions, [&os](const String& a) { quoted(os, a); });
    section(os, "Star:", c.table_etats, [&os, &c](const vlm_tpen_etat& e) { e.put_vlm(os, c); });
    section(
        os, "Transition:", c.table_transitions,
        [&os, &c](const vlm_tpen_transition& t) { t.put_vlm(os, c.modele); }, true);
}

bool vlm_tpen_fichier::put_vlm(const String& path, const String& module_name, String* why,
                               const velmor::WaitBounds& bounds) {
    // Nothing is opened when the chart fails the check. The file is only committed after the whole
    // chart is written.
    String problem = vlm_write_problem(*this, module_name);
    if (problem.empty()) {
        velmor::AtomicFile file(path, bounds);
        if (!file.is_open()) {
            problem = file.error();
        } else {
            vlm_write_chart(*this, file.stream(), module_name);
            if (!file.commit()) problem = file.error();
        }
    }
    // why may be null. When given, it receives "" on success or the first problem found.
    if (why) *why = problem;
    return problem.empty();
}
