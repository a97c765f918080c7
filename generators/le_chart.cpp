// The Light Esterel file of a chart: data section, module interface, then
// one automaton (fewer than two sub-charts) or a main module running one
// sub-module per sub-chart.
#include <ostream>

#include "chart_index.h"
#include "chart_lookup.h"
#include "export_file.h"
#include "le_interface.h"
#include "message_sink.h"
#include "vlm_norm.h"

namespace {

// One declaration per line, sep at the end of every line but the last,
// then a line ";".
template <class T>
void put_le_lines(std::ostream& os, const std::vector<T>& table, const char* sep) {
    for (size_t i = 0; i < table.size(); ++i) {
        table[i].put_le(os);
        if (i + 1 < table.size()) os << sep;
        os << "\n";
    }
    os << ";\n";
}

void put_data_section(std::ostream& os, const vlm_tpen_fichier& c) {
    // When there are no types, methods or constants, the whole "data:" … "end data" block is left
    // out.
    if (c.table_types.empty() && c.table_fonctions.empty() && c.table_constantes.empty()) return;
    os << "data:\n";
    if (!c.table_types.empty()) {
        os << "Type: ";
        // Types share one line joined by ", ". Methods go one per line, with "; " and a line end
        // written before each method except the first.
        for (size_t i = 0; i < c.table_types.size(); ++i) os << (i ? ", " : "") << c.table_types[i];
        os << ";\n";
    }
    if (!c.table_fonctions.empty()) {
        os << "Method:\n";
        for (size_t i = 0; i < c.table_fonctions.size(); ++i) {
            if (i) os << "; \n";
            os << "  " << c.table_fonctions[i];
        }
        os << ";\n";
    }
    if (!c.table_constantes.empty()) {
        os << "Constant:\n";
        // Each constant ends with its own ";" instead of sharing the closing one.
        for (const auto& k : c.table_constantes) {
            os << "  ";
            k.put_le(os);
            os << ";\n";
        }
    }
    os << "end data\n\n";
}

void put_run_block(std::ostream& os, const vlm_tpen_fichier& c) {
    // This is called both for the main interface and for each sub-module, so every sub-module
    // lists every external program.
    if (c.table_progs_externes.empty()) return;
    os << "Run:\n";
    put_le_lines(os, c.table_progs_externes, ";");
}

void put_interface(std::ostream& os, const vlm_tpen_fichier& c) {
    if (!c.table_inputs.empty()) {
        os << "Input:\n";
        put_le_lines(os, c.table_inputs, ",");
    }
    if (!c.table_outputs.empty()) {
        os << "Output:\n";
        put_le_lines(os, c.table_outputs, ",");
    }
    if (!c.table_locals.empty()) {
        os << "Local: \n";
        put_le_lines(os, c.table_locals, ",");
        // Locals and pres get an extra empty line after their ";", but inputs and outputs do not.
        os << "\n";
    }
    if (!c.table_pres.empty()) {
        os << "Pre: \n";
        put_le_lines(os, c.table_pres, ",");
        os << "\n";
    }
    put_run_block(os, c);
}

void put_state_line(std::ostream& os, const vlm_tpen_fichier& c, const vlm_tpen_etat& e) {
    e.put_le(os, c.table_progs_externes, c.table_actions);
    os << " \n";
}

// Writes the transition line and tells whether the transition is initial.
bool put_transition_line(std::ostream& os, const vlm_tpen_fichier& c, int t) {
    const vlm_tpen_transition& tr = c.table_transitions[t];
    tr.put_le(os, c.table_etats, c.table_actions);
    os << " \n";
    // The caller ORs these results to learn whether any transition it wrote was initial.
    return tr.est_initiale();
}

void put_single_form(std::ostream& os, const vlm_tpen_fichier& c) {
    os << "automaton\n";
    for (const auto& e : c.table_etats) put_state_line(os, c, e);
    os << "\ntransition:\n";
    bool initial = false;
    // Using |= keeps the loop writing every transition instead of stopping at the first initial
    // one.
    for (int t = 0; t < c.nbr_transitions(); ++t) initial |= put_transition_line(os, c, t);
    // The warning comes after all transitions are written. The file is still produced, just
    // without an initial transition.
    if (!initial)
        velmor::show_user_message(
            "WARNING: No initial transition found!\n\nle code generation will be incomplete ...");
    os << "end\n\n";
}

void put_member_block(std::ostream& os, const char* title,
                      const std::set<vlm_declaration_variables>& members) {
    if (members.empty()) return;
    os << title << "\n";
    // sep is empty before the first member, so members are joined by ",\n" with no trailing comma.
    // The set's order fixes their order.
    const char* sep = "";
    for (const auto& v : members) {
        os << sep;
        v.put_le(os);
        sep = ",\n";
    }
    os << ";\n\n";
}

void put_sub_module(std::ostream& os, const vlm_tpen_fichier& c,
                    velmor::le_interface_finder& finder, const String& m, int j,
                    const std::list<int>& states, const std::vector<int>& touching) {
    // The name is the module name plus "_run" plus j, which must match the run lines that
    // put_parallel_form writes.
    os << "module " << m << "_run" << j << " : \n";
    velmor::le_interface itf = finder.of(states, touching);
    put_member_block(os, "Input:", itf.inputs);
    put_member_block(os, "Output:", itf.outputs);
    put_run_block(os, c);
    os << "automaton\n";
    for (int s : states)
        if (const vlm_tpen_etat* e = velmor::entry_at(c.table_etats, s)) put_state_line(os, c, *e);
    os << "\ntransition:\n";
    bool initial = false;
    for (int t : touching) initial |= put_transition_line(os, c, t);
    os << "end\n\n";
    // Here the warning follows "end", and it is shown once per sub-module that lacks an initial
    // transition, so several warnings can appear.
    if (!initial)
        velmor::show_user_message(
            "WARNING: No initial transition found about one of automata at least!\n\n"
            "le code generation will be incomplete ...");
}

void put_parallel_form(std::ostream& os, const vlm_tpen_fichier& c, const String& m) {
    for (int j = 0; j < c.nombre_SC(); ++j) {
        // Runs after the first are joined by "||", so the sub-modules run in parallel.
        if (j) os << "||\n";
        os << "run " << m << "_run" << j << "\n";
    }
    os << "end\n\n";
    // The index and the finder are built once and shared by all sub-modules; index.touching[j]
    // holds the transitions of component j.
    const velmor::chart_index index(c);
    velmor::le_interface_finder finder(c);
    int j = 0;
    // j counts the components in composantes order, so sub-module j is the one run j names.
    for (const auto& states : c.composantes) {
        put_sub_module(os, c, finder, m, j, states, index.touching[j]);
        ++j;
    }
}

}  // namespace

bool vlm_tpen_fichier::put_le(const String& path, const String& module_name, String* why,
                              const velmor::WaitBounds& bounds) const {
    return velmor::write_export(path, why, bounds, [&](std::ostream& os) {
        put_data_section(os, *this);
        os << "module " << module_name << " : \n";
        put_interface(os, *this);
        // Fewer than two sub-charts (zero included) gives one automaton under the main interface.
        // Otherwise the main module only runs the sub-modules.
        if (nombre_SC() < 2)
            put_single_form(os, *this);
        else
            put_parallel_form(os, *this, module_name);
    });
}
