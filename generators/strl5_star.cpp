// The Esterel block of one state: a loop guarded by the state's start
// signal, its activity inside the abort blocks of its outgoing transitions.
#include "strl5_star.h"

#include <ostream>

#include "chart_kinds.h"
#include "chart_lookup.h"
#include "strl5_generator.h"
#include "vlm_norm.h"

namespace {

// The transitions that end or pause one state's activity, grouped by the Esterel construct each
// one becomes.
struct star_transitions {
    std::list<int> weak, strong, normterm, suspend;
};

// Weak, strong and termination transitions come from the state's leaving list and are then sorted
// by priority. Leaving transitions of any other kind are ignored.
star_transitions classify(const vlm_tpen_fichier& c, const velmor::chart_index& index, int s) {
    star_transitions k;
    for (int t : index.leaving[s]) {
        int kind = c.table_transitions[t].mon_type_trans();
        // Only SyncCharts have weak aborts; elsewhere a weak transition aborts strongly.
        if (kind == velmor::transition_weak && c.mon_modele() == velmor::model_synccharts)
            k.weak.push_back(t);
        else if (kind == velmor::transition_strong || kind == velmor::transition_weak)
            k.strong.push_back(t);
        else if (kind == velmor::transition_termination)
            k.normterm.push_back(t);
    }
    // Suspend transitions are taken from those entering s. They stay in entering order, and each
    // one later adds one suspend wrapper around the activity.
    for (int t : index.entering[s])
        if (c.table_transitions[t].mon_type_trans() == velmor::transition_suspend)
            k.suspend.push_back(t);
    // sort_transitions_list points the shared priority table at this chart before it sorts, so
    // these calls need no setup here.
    k.weak = c.sort_transitions_list(k.weak);
    k.strong = c.sort_transitions_list(k.strong);
    k.normterm = c.sort_transitions_list(k.normterm);
    return k;
}

// The emits of a transition taken: its actions, then the target's start
// signal; a transition without target has no start signal to emit.
void put_taken(std::ostream& os, const vlm_tpen_fichier& c, const vlm_tpen_transition& tr) {
    velmor::put_action_emits(os, c, tr);
    // entry_at gives null for a target outside the state table, including no_state, so no start
    // line is written for it.
    if (const vlm_tpen_etat* target = velmor::entry_at(c.table_etats, tr.mon_ident_etat_aval()))
        os << "             emit start_" << target->un_nom() << "\n";
}

// The transitions are written in the order given, which is priority order from classify. An empty
// list writes nothing, not even the closing line, because its abort opener was also skipped.
void put_cases(std::ostream& os, const vlm_tpen_fichier& c, const std::list<int>& ts,
               const char* closing) {
    if (ts.empty()) return;
    os << "          when\n";
    for (int t : ts) {
        const vlm_tpen_transition& tr = c.table_transitions[t];
        os << "             case " << strl5_recept(tr.ma_receptivite()) << " do\n";
        put_taken(os, c, tr);
    }
    os << closing << "\n";
}

// Writes one "when immediate" line per suspend transition. Each line closes one of the suspends
// that put_strl5_star opened for the same list.
void put_suspend_whens(std::ostream& os, const vlm_tpen_fichier& c, const std::list<int>& ts,
                       const char* indent) {
    for (int t : ts)
        os << indent << "when immediate " << strl5_recept(c.table_transitions[t].ma_receptivite())
           << "\n";
}

}  // namespace

void velmor::put_action_emits(std::ostream& os, const vlm_tpen_fichier& c,
                              const vlm_tpen_transition& tr) {
    for (int a : tr.mes_actions())
        os << "             emit " << velmor::action_text(c.table_actions, a) << ";\n";
}

// Builds a full chart_index, which is one pass over all transitions, on every call. Writing many
// states this way repeats that pass for each state.
void vlm_tpen_fichier::put_strl5_handling_star(std::ostream& os, int s, int j,
                                               const String& module_name) const {
    velmor::put_strl5_star(os, *this, velmor::chart_index(*this), s, j, module_name);
}

void velmor::put_strl5_star(std::ostream& os, const vlm_tpen_fichier& c, const chart_index& index,
                            int s, int j, const String& module_name) {
    const auto& table_actions = c.table_actions;
    const auto& table_transitions = c.table_transitions;
    const vlm_tpen_etat* e = velmor::entry_at(c.table_etats, s);
    // A state index outside the table writes nothing at all.
    if (!e) return;
    const String name = e->un_nom();
    const std::list<int> actions = e->mes_actions();
    const bool final_state = e->mon_type() == velmor::state_final;
    const bool runs = e->mon_ident_run() != velmor::no_run;
    star_transitions k = classify(c, index, s);

    // Each loop round waits for start_<name>. The "|| pause" below keeps every round at least one
    // instant long.
    os << "    loop\n      [\n        % handling star " << name << "\n";
    os << "        present start_" << name << " then\n";
    // The strong abort opens outside the weak one, and put_cases closes the weak one first, so the
    // two blocks nest.
    if (!k.strong.empty()) os << "          abort\n";
    if (!k.weak.empty()) os << "          weak abort\n";
    // With actions or a final mark, the body re-emits them in every instant through "loop ... each
    // tick".
    if (!actions.empty() || final_state) {
        // One suspend per suspend transition; put_suspend_whens at the end of this block writes
        // the matching "when" lines.
        for (size_t i = 0; i < k.suspend.size(); ++i) os << "             suspend\n";
        os << "               loop\n";
        bool first = true;
        for (int a : actions) {
            // A ";" goes only between two emits, so the emits run in sequence.
            if (!first) os << "             ;\n";
            first = false;
            os << "                   emit " << velmor::action_text(table_actions, a) << "\n";
        }
        if (final_state) {
            if (!actions.empty()) os << "             ;\n";
            // For example, module "m" with j = 2 emits m_ctl2_terminate.
            os << "             emit " << module_name << "_ctl" << j << "_terminate\n";
        }
        os << "               each tick\n";
        put_suspend_whens(os, c, k.suspend, "             ");
        // When the state also runs a module, "||" puts the run in parallel with the emit loop.
        if (runs) os << "               ||\n";
    }
    if (runs) {
        for (size_t i = 0; i < k.suspend.size(); ++i) os << "          suspend\n";
        os << "            run "
           << velmor::module_name_at(c.table_progs_externes, e->mon_ident_run());
        if (!e->mes_renomages_param_run().empty())
            os << "[signal " << e->mes_renomages_param_run() << "]";
        os << "\n";
        put_suspend_whens(os, c, k.suspend, "          ");
    } else if (actions.empty() && !final_state) {
        os << "          halt\n";
    }
    // Written only when there is exactly one termination transition. Its emits and start signal
    // follow the body in sequence after ";".
    if (k.normterm.size() == 1) {
        os << "          ;\n";
        put_taken(os, c, table_transitions[k.normterm.front()]);
    }
    put_cases(os, c, k.weak, "          end weak abort");
    put_cases(os, c, k.strong, "          end abort");
    os << "        else\n          pause\n        end present\n        ||\n        pause\n"
          "      ]\n    end loop\n";
}
