// The per-sub-chart parts of the Light Esterel and Esterel exports against
// plain reference versions (every declaration tested against every text,
// every state of a sub-chart compared with every initial transition), over
// seeded random charts with many sub-charts, odd names and odd listings.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "chart_fixture.h"
#include "chart_index.h"
#include "chart_lookup.h"
#include "le_generator.h"
#include "le_interface.h"

using namespace gentest;

namespace {

// Words and non-words the names and texts are made of: whole names, names
// that are part of longer words, characters that end words and characters
// that do not, a byte outside ASCII.
const std::vector<std::string> name_pool = {
    "a",  "b",   "ab",  "a_b", "x1", "_a", "1",    "go", "go_",
    "l0", "l00", "a.b", "x y", "?",  "a-", "\xE9", "",
};
const std::vector<std::string> glue_pool = {
    " ", " and ", " or not ", "(", ")", "_", "#", ".", "1", "\xE9", "", "?", "-", "<2>",
};

struct random_chart {
    std::mt19937 rng;
    explicit random_chart(unsigned seed) : rng(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return below(100) < percent; }
    const std::string& pick(const std::vector<std::string>& pool) {
        return pool[below(static_cast<int>(pool.size()))];
    }

    std::string text() {
        std::string t;
        for (int k = below(6); k > 0; --k) t += pick(glue_pool) + pick(name_pool);
        if (chance(50)) t += pick(glue_pool);
        return t;
    }
    vlm_declaration_variables declaration() {
        static const std::vector<std::string> types = {"pure", "int", ""};
        return vlm_declaration_variables(String(pick(types)), String(pick(name_pool)));
    }
    std::list<vlm_declaration_variables> declarations() {
        std::list<vlm_declaration_variables> ds;
        for (int k = below(3); k > 0; --k) ds.push_back(declaration());
        return ds;
    }
    // Mostly valid action indices, sometimes one outside the table.
    std::list<int> actions(int n) {
        std::list<int> as;
        for (int k = below(3); k > 0; --k)
            as.push_back(chance(90) ? below(n) : (chance(50) ? -1 : n + 2));
        return as;
    }

    std::unique_ptr<vlm_tpen_fichier> make() {
        auto c = std::make_unique<vlm_tpen_fichier>();
        c->def_nom_module("M");
        c->select_modele(velmor::model_synccharts);
        for (int k = below(8); k > 0; --k) c->add_fin_local(declaration());
        for (int k = below(8); k > 0; --k) c->add_fin_input(declaration());
        for (int k = below(8); k > 0; --k) c->add_fin_output(declaration());
        const int nb_actions = 1 + below(10);
        for (int k = 0; k < nb_actions; ++k) c->add_fin_action(text());
        const int nb_progs = below(3);
        for (int k = 0; k < nb_progs; ++k)
            c->add_fin_progs_externes(vlm_declaration_progs(String("."), String("f"), String("P"),
                                                            declarations(), {}, declarations()));
        // Sub-charts of 1 to 4 states: a chain each, some with initial transitions.
        const int n = 20 + below(40);
        std::list<vlm_tpen_etat> states;
        for (int s = 0; s < n; ++s) {
            const String label = chance(80) ? "S" + std::to_string(s) : "";
            const int run = chance(80) ? velmor::no_run
                                       : (chance(80) ? below(std::max(nb_progs, 1)) : nb_progs + 1);
            std::list<int> as = actions(nb_actions);
            states.emplace_back(chance(20) ? 2 : 1, &label, s * 1.0, 0.0, vlm_run_instance(run, ""),
                                &as);
        }
        c->parse_etats(&states);
        std::list<vlm_tpen_transition> ts;
        auto add = [&](int source, int target) {
            const String cond = text();
            const std::list<int> as = actions(nb_actions);
            const double lx = 0, ly = 0;
            const std::list<double> points;
            ts.emplace_back(source, target, below(4), &points, &lx, &ly, below(3) - 1, &cond, &as);
        };
        for (int s = 0; s < n; ++s) {
            if (chance(30)) add(no_state, s);
            if (chance(70) && s + 1 < n) add(s, s + 1);
            if (chance(10)) add(s, no_state);
            if (chance(5)) add(s, below(n));  // joins sub-charts now and then
        }
        c->parse_transitions(&ts);
        c->update_simple_connexite();
        c->raj_pre_post_transitions();
        // Listings the sub-chart computation never makes, but a chart may hold:
        // a state listed twice, in two sub-charts, or an index outside the table.
        for (auto& component : c->composantes) {
            if (chance(10)) component.push_back(component.front());
            if (chance(10)) component.push_back(below(n));
            if (chance(5)) component.push_back(chance(50) ? -1 : n + 3);
        }
        return c;
    }
};

bool valid_state(const vlm_tpen_fichier& c, int s) { return s >= 0 && s < c.nbr_etats(); }

bool listed(const std::list<int>& states, int s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

std::vector<int> reference_touching(const vlm_tpen_fichier& c, const std::list<int>& states) {
    std::vector<int> touching;
    for (int t = 0; t < c.nbr_transitions(); ++t) {
        const int src = c.table_transitions[t].mon_ident_etat_amont();
        const int dst = c.table_transitions[t].mon_ident_etat_aval();
        if ((valid_state(c, src) && listed(states, src)) ||
            (valid_state(c, dst) && listed(states, dst)))
            touching.push_back(t);
    }
    return touching;
}

void add_named(std::set<vlm_declaration_variables>& set,
               const std::vector<vlm_declaration_variables>& table, const String& text) {
    for (const auto& v : table)
        if (velmor::le_name_used(text, v.nom())) set.insert(v);
}

velmor::le_interface reference_interface(const vlm_tpen_fichier& c, const std::list<int>& states) {
    velmor::le_interface itf;
    auto add_actions = [&](const std::list<int>& actions) {
        for (int a : actions) {
            const String text = velmor::action_text(c.table_actions, a);
            add_named(itf.outputs, c.table_locals, text);
            add_named(itf.outputs, c.table_outputs, text);
        }
    };
    for (int t : reference_touching(c, states)) {
        const vlm_tpen_transition& tr = c.table_transitions[t];
        add_named(itf.inputs, c.table_locals, tr.ma_receptivite());
        add_named(itf.inputs, c.table_inputs, tr.ma_receptivite());
        add_actions(tr.mes_actions());
    }
    for (int s : states) {
        if (!valid_state(c, s)) continue;
        const vlm_tpen_etat& e = c.table_etats[s];
        add_actions(e.mes_actions());
        if (const auto* p = velmor::entry_at(c.table_progs_externes, e.mon_ident_run())) {
            for (const auto& v : p->my_inputs_list()) itf.inputs.insert(v);
            for (const auto& v : p->my_outputs_list()) itf.outputs.insert(v);
        }
    }
    return itf;
}

std::string listing(const std::set<vlm_declaration_variables>& set) {
    std::ostringstream os;
    for (const auto& v : set) os << "[" << v.nom() << "|" << v.typev() << "]";
    return os.str();
}

// The first emits of a sub-chart's branch: each weak or strong initial
// transition in index order, once per listed state it enters.
std::string reference_initial_emits(const vlm_tpen_fichier& c, const std::list<int>& states) {
    std::ostringstream os;
    for (const vlm_tpen_transition& tr : c.table_transitions) {
        if (tr.mon_ident_etat_amont() != no_state) continue;
        if (tr.mon_type_trans() != velmor::transition_weak &&
            tr.mon_type_trans() != velmor::transition_strong)
            continue;
        for (int s : states) {
            if (!valid_state(c, s) || tr.mon_ident_etat_aval() != s) continue;
            os << "    emit start_" << c.table_etats[s].un_nom() << ";\n";
            for (int a : tr.mes_actions())
                os << "             emit " << velmor::action_text(c.table_actions, a) << ";\n";
        }
    }
    return os.str();
}

// What the Esterel module writes between the start signals of each branch
// and the block of its first state.
std::vector<std::string> written_initial_emits(const std::string& strl) {
    std::vector<std::string> branches;
    std::istringstream in(strl);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == "         in") {
            branches.emplace_back();
            inside = true;
        } else if (line == "    loop" || line == "  end signal") {
            inside = false;
        } else if (inside) {
            branches.back() += line + "\n";
        }
    }
    return branches;
}

}  // namespace

TEST(SubChartEquivalence, InterfacesTouchingAndInitialEmitsMatchPlainVersions) {
    MessageRecorder quiet;  // sub-charts without initial transition warn
    for (unsigned seed = 1; seed <= 300; ++seed) {
        auto chart = random_chart(seed).make();
        const vlm_tpen_fichier& c = *chart;
        const velmor::chart_index index(c);
        velmor::le_interface_finder finder(
            c);  // one finder for all sub-modules, as the export does
        std::vector<std::string> reference_emits;
        int j = 0;
        for (const auto& states : c.composantes) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", sub-chart " + std::to_string(j));
            ASSERT_EQ(index.touching[j], reference_touching(c, states));
            const velmor::le_interface want = reference_interface(c, states);
            const velmor::le_interface got = finder.of(states, index.touching[j]);
            EXPECT_EQ(listing(got.inputs), listing(want.inputs));
            EXPECT_EQ(listing(got.outputs), listing(want.outputs));
            reference_emits.push_back(reference_initial_emits(c, states));
            ++j;
        }
        EXPECT_EQ(written_initial_emits(export_text(c, strl_format)), reference_emits)
            << "seed " << seed;
        if (HasFailure()) break;  // one failing chart tells enough
    }
}
