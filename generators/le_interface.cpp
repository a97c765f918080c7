#include "le_interface.h"

#include "chart_lookup.h"
#include "le_generator.h"
#include "vlm_norm.h"

namespace velmor {

namespace {
void add_used(std::set<vlm_declaration_variables>& set,
              const std::vector<vlm_declaration_variables>& table, const String& text) {
    for (const auto& v : table)
        if (le_name_used(text, v.nom())) set.insert(v);
}
}  // namespace

le_interface le_sub_module_interface(const vlm_tpen_fichier& chart,
                                     const std::list<int>& states,
                                     const std::vector<int>& touching) {
    le_interface itf;
    auto add_action_names = [&](const std::list<int>& actions) {
        for (int a : actions) {
            String text = action_text(chart.table_actions, a);
            add_used(itf.outputs, chart.table_locals, text);
            add_used(itf.outputs, chart.table_outputs, text);
        }
    };
    for (int t : touching) {
        const vlm_tpen_transition& tr = chart.table_transitions[t];
        add_used(itf.inputs, chart.table_locals, tr.ma_receptivite());
        add_used(itf.inputs, chart.table_inputs, tr.ma_receptivite());
        add_action_names(tr.mes_actions());
    }
    for (int s : states) {
        const vlm_tpen_etat* e = entry_at(chart.table_etats, s);
        if (!e) continue;
        add_action_names(e->mes_actions());
        if (const vlm_declaration_progs* p = entry_at(chart.table_progs_externes, e->mon_ident_run())) {
            for (const auto& v : p->my_inputs_list()) itf.inputs.insert(v);
            for (const auto& v : p->my_outputs_list()) itf.outputs.insert(v);
        }
    }
    return itf;
}

}  // namespace velmor
