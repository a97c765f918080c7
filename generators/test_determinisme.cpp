// Determinism check: in every state, the outgoing conditions under their
// priorities must never enable two transitions at once and, in the two
// automaton kinds, must always enable one.
#include <algorithm>
#include <vector>

#include "bddpp.h"
#include "vlm_norm.h"

namespace {

// A transition whose condition parsed.
struct kept_transition {
    bdd function;
    int priority;
};

String product_text(bddpp_manager& m, bdd const& f)
{
    return m.Print_sop_to_String(" or ", " and ", "not ", "", f, 2);
}

// Default (-1) ranks after every other priority of the state; otherwise
// the smaller number comes first, "No priority" (0) before all.
std::vector<int> ranks_of(std::vector<kept_transition> const& kept)
{
    int highest = 0;
    for (kept_transition const& t : kept)
        highest = std::max(highest, t.priority);
    std::vector<int> ranks;
    for (kept_transition const& t : kept)
        ranks.push_back(t.priority == -1 ? highest + 1 : t.priority);
    return ranks;
}

// Each condition masked by the parsed conditions that rank before it.
std::vector<bdd> effective_conditions(bddpp_manager& m, std::vector<kept_transition> const& kept)
{
    std::vector<int> const ranks = ranks_of(kept);
    std::vector<bdd> effective;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        bdd e = kept[k].function;
        for (std::size_t q = 0; q < kept.size(); ++q)
            if (q != k && ranks[q] < ranks[k])
                e = m.Bdd_and(e, m.Bdd_not(kept[q].function));
        effective.push_back(e);
    }
    return effective;
}

String state_heading(String const& label)
{
    return "ERROR: in state " + label + " :\n";
}

// Appends the findings of one state; false when there is one.
bool check_state(bddpp_manager& m, vlm_tpen_fichier const& chart, String const& label,
                 std::vector<int> const& outgoing, String& report)
{
    bool clean = true;
    std::vector<kept_transition> kept;
    for (int t : outgoing) {
        vlm_tpen_transition const& transition = chart.table_transitions[t];
        String const text = transition.ma_receptivite();
        int flag = 0;
        bdd const f = m.Parse_expression(text, &flag);
        if (flag != 0) {
            report += "PARSING ERROR about transition :" + text + "\n";
            clean = false;
            continue;
        }
        kept.push_back({f, transition.ma_priorite()});
    }
    if (kept.empty())
        return clean;

    std::vector<bdd> const e = effective_conditions(m, kept);
    int const kind = chart.mon_modele();
    if (kind == 0 || kind == 1) {
        bdd any = m.Bdd_zero();
        for (bdd const& ek : e)
            any = m.Bdd_or(any, ek);
        if (!m.Bdd_is_tautology(any, 1)) {
            report += state_heading(label) + "  behavior not defined when " +
                      product_text(m, m.Bdd_not(any)) + "\n";
            clean = false;
        }
    }
    for (std::size_t k = 0; k < e.size(); ++k) {
        for (std::size_t q = k + 1; q < e.size(); ++q) {
            bdd const both = m.Bdd_and(e[k], e[q]);
            if (!m.Bdd_is_tautology(both, 0)) {
                report += state_heading(label) + "  several behaviors possible when " +
                          product_text(m, both) + "\n\n";
                clean = false;
            }
        }
    }
    return clean;
}

void declare_variables(bddpp_manager& m, vlm_tpen_fichier const& chart)
{
    // A name declared twice stays one variable.
    for (vlm_declaration_variables const& v : chart.table_inputs)
        m.New_var_last(v.nom());
    for (vlm_declaration_variables const& v : chart.table_locals)
        m.New_var_last(v.nom());
    for (vlm_declaration_pres const& p : chart.table_pres)
        m.New_var_last(p.prename());
}

}  // namespace

int vlm_tpen_fichier::test_determinisme(String& report) const
{
    report = "";
    if (mon_modele() == -1) {
        report = "Automaton Model undefined ...";
        return 0;
    }
    bddpp_manager manager;
    declare_variables(manager, *this);

    // Outgoing transitions of each state, in increasing transition index.
    std::vector<std::vector<int>> outgoing(table_etats.size());
    for (int t = 0; t < nbr_transitions(); ++t) {
        int const source = table_transitions[t].mon_ident_etat_amont();
        if (source >= 0 && source < nbr_etats())
            outgoing[source].push_back(t);
    }

    int result = 1;
    for (int s = 0; s < nbr_etats(); ++s)
        if (!check_state(manager, *this, table_etats[s].mon_nom(), outgoing[s], report))
            result = 0;
    return result;
}
