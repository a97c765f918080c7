// The Esterel v5 module of a chart: one parallel branch per sub-chart, the
// whole body aborted once every sub-chart has emitted its terminate signal.
#include <algorithm>
#include <ostream>

#include "chart_kinds.h"
#include "chart_lookup.h"
#include "strl5_star.h"
#include "export_file.h"
#include "message_sink.h"
#include "strl5_generator.h"
#include "vlm_norm.h"

namespace {

// Filters the chart's types by model kind. For synccharts it drops boolean, integer, float, double
// and string; for Basic and Parallel Automata it drops only bool; any other kind keeps every type.
bool type_passes(const String& t, int model_kind) {
    if (model_kind == velmor::model_synccharts)
        return t != "boolean" && t != "integer" && t != "float" && t != "double" && t != "string";
    if (model_kind == velmor::model_basic_automaton ||
        model_kind == velmor::model_parallel_automata)
        return t != "bool";
    return true;
}

void put_declarations(std::ostream& os, const vlm_tpen_fichier& c) {
    std::vector<String> types;
    for (const String& t : c.table_types)
        if (type_passes(t, c.mon_modele())) types.push_back(t);
    // When every type is filtered out and there are no functions or constants, nothing is written,
    // not even the empty line.
    if (types.empty() && c.table_fonctions.empty() && c.table_constantes.empty()) return;
    if (!types.empty()) {
        os << "type ";
        for (size_t i = 0; i < types.size(); ++i) os << (i ? ", " : "") << types[i];
        os << ";\n";
    }
    if (!c.table_fonctions.empty()) {
        os << "function\n";
        for (size_t i = 0; i < c.table_fonctions.size(); ++i) {
            // Functions and constants are separated by ", " and a line end, with a single ";"
            // after the last.
            if (i) os << ", \n";
            c.table_fonctions[i].put_strl5(os);
        }
        os << ";\n";
    }
    if (!c.table_constantes.empty()) {
        os << "Constant\n";
        for (size_t i = 0; i < c.table_constantes.size(); ++i) {
            if (i) os << ", \n";
            os << "  ";
            // Constants reuse their Light Esterel form.
            c.table_constantes[i].put_le(os);
        }
        os << ";\n";
    }
    os << "\n";
}

// Inputs and outputs: a "bool" signal of a Basic or Parallel Automata chart
// is pure there.
void put_signals(std::ostream& os, const char* title,
                 const std::vector<vlm_declaration_variables>& table, int model_kind) {
    if (table.empty()) return;
    os << title << "\n";
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].typev() == "bool" && (model_kind == velmor::model_basic_automaton ||
                                           model_kind == velmor::model_parallel_automata))
            os << table[i].nom();
        else
            table[i].put_le(os);
        // Every signal line except the last ends with a comma.
        os << (i + 1 < table.size() ? ",\n" : "\n");
    }
    os << ";\n";
}

void put_signal_block(std::ostream& os, const vlm_tpen_fichier& c, const String& m) {
    const auto& locals = c.table_locals;
    for (size_t i = 0; i < locals.size(); ++i) {
        locals[i].put_le(os);  // the Esterel declaration reads the same
        os << (i + 1 < locals.size() ? ",\n" : "\n");
    }
    for (int j = 0; j < c.nombre_SC(); ++j)
        os << (!locals.empty() || j > 0 ? "  ," : "   ") << m << "_ctl" << j << "_terminate\n";
}

// The first emits of sub-chart j's states: every weak or strong initial
// transition into one of them (all touch the sub-chart), once per time the
// sub-chart lists its target. False when there is none.
bool put_initial_emits(std::ostream& os, const vlm_tpen_fichier& c,
                       const velmor::chart_index& index, int j) {
    bool written = false;
    for (int t : index.touching[j]) {
        const vlm_tpen_transition& tr = c.table_transitions[t];
        // Only initial transitions (those without a source state) of kind weak or strong start a
        // sub-chart; termination and other kinds are skipped.
        if (tr.mon_ident_etat_amont() != velmor::no_state) continue;
        if (tr.mon_type_trans() != velmor::transition_weak &&
            tr.mon_type_trans() != velmor::transition_strong)
            continue;
        const int s = tr.mon_ident_etat_aval();
        // The body runs times_listed times, so a target listed twice in the sub-chart gets its
        // start emit and its actions twice.
        for (int n = index.times_listed(s, j); n > 0; --n) {
            written = true;
            os << "    emit start_" << velmor::state_name_at(c.table_etats, s) << ";\n";
            // The transition's actions are emitted right after the start signal of its target.
            velmor::put_action_emits(os, c, tr);
        }
    }
    return written;
}

void put_constellation(std::ostream& os, const vlm_tpen_fichier& c,
                       const velmor::chart_index& index, const String& m, int j,
                       const std::list<int>& states) {
    // Constellations after the first are joined to the previous one by "||", so the sub-charts run
    // in parallel inside the weak abort.
    if (j > 0) os << "   ||\n";
    os << "% constellation " << m << "_" << j << "\n";
    bool first = true;
    for (int s : states) {
        // Declares one local start_ signal for each state of the sub-chart, scoped to this
        // constellation.
        os << (first ? "  signal start_" : "       , start_")
           << velmor::state_name_at(c.table_etats, s) << "\n";
        first = false;
    }
    os << "         in\n";
    // The warning does not stop the constellation from being written in full. Its text depends on
    // whether the chart has exactly one sub-chart.
    if (!put_initial_emits(os, c, index, j))
        velmor::show_user_message(
            c.nombre_SC() == 1
                ? "WARNING: No initial transition found!\n\n"
                  "Esterel code generation will be incomplete ..."
                : "WARNING: No initial transition found about one of synccharts at least!\n\n"
                  "Esterel code generation will be incomplete ...");
    first = true;
    for (int s : states) {
        if (!first) os << "   ||\n";
        first = false;
        // Each state's part is written by put_strl5_star, and the parts are joined by "||".
        velmor::put_strl5_star(os, c, index, s, j, m);
    }
    os << "  end signal\n% end constellation\n\n";
}

void put_body(std::ostream& os, const vlm_tpen_fichier& c, const String& m) {
    // The brackets enclose all the constellations. The abort condition is the conjunction of every
    // terminate signal: for two sub-charts of M it is "[M_ctl0_terminate and M_ctl1_terminate]".
    os << "  weak abort\n  [\n";
    const velmor::chart_index index(c);
    int j = 0;
    for (const auto& states : c.composantes) {
        put_constellation(os, c, index, m, j, states);
        ++j;
    }
    // ctl0 is written unconditionally, which relies on put_body being called only when nombre_SC()
    // > 0.
    os << "  ]\n  when [" << m << "_ctl0_terminate";
    for (int k = 1; k < c.nombre_SC(); ++k) os << " and " << m << "_ctl" << k << "_terminate";
    os << "]\n";
}

}  // namespace

bool vlm_tpen_fichier::put_strl5(const String& path, const String& module_name, String* why,
                                 const velmor::WaitBounds& bounds) const {
    return velmor::write_export(path, why, bounds, [&](std::ostream& os) {
        os << "module " << module_name << " : \n";
        put_declarations(os, *this);
        put_signals(os, "input", table_inputs, mon_modele());
        put_signals(os, "output", table_outputs, mon_modele());
        // The signal block opens when there are locals or any sub-chart, because the terminate
        // signals are declared there. Its "end signal" below is written under the same test.
        const bool signal_block = !table_locals.empty() || nombre_SC() > 0;
        if (signal_block) {
            os << "signal \n";
            put_signal_block(os, *this, module_name);
            os << "in \n";
        }
        // A chart with no sub-charts gives a module with declarations and interface but no body.
        if (nombre_SC() > 0) put_body(os, *this, module_name);
        if (signal_block) os << "end signal\n";
        os << "end module\n\n";
    });
}
