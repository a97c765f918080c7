// Determinism check: in every state, the outgoing conditions under their
// priorities must never enable two transitions at once and, in the two
// automaton kinds, must always enable one.
#include "determinism_check.h"

#include <malloc.h>

#include <algorithm>
#include <new>
#include <vector>

#include "bdd_scratch.h"
#include "bddpp.h"
#include "chart_index.h"
#include "chart_kinds.h"
#include "condition_ranks.h"
#include "determinism_report.h"
#include "report_lines.h"
#include "vlm_norm.h"

namespace {

using velmor::product_text;
namespace wording = velmor::determinism;

// A report past the budget: thrown by counted_report.
struct report_too_large {};

// The report in the check's memory account, with what the "Messages"
// window will take to show it: a report quoting a long label in each of
// thousands of findings is larger than any diagram of its conditions.
class counted_report {
public:
    counted_report(bddpp_manager& m, String& text) : manager(m), report(text), charge(m) {}

    counted_report& operator+=(const String& piece) {
        manager.Step();
        std::size_t const needed = report.size() + piece.size();
        // Charged before the text grows, the way the string would grow.
        std::size_t capacity = report.capacity();
        if (needed > capacity) capacity = std::max(needed, 2 * capacity);
        window += velmor::report_window_bytes(piece);
        try {
            charge.set_bytes(heap_block(capacity + 1) + window);
        } catch (const bdd_limit_reached&) {
            throw report_too_large{};
        }
        report.reserve(capacity);
        report += piece;
        return *this;
    }

private:
    bddpp_manager& manager;
    String& report;
    bdd_charge charge;
    std::size_t window = 0;
};

// Appends the findings of one state; false when there is one.
bool check_state(bddpp_manager& m, vlm_tpen_fichier const& chart, String const& label,
                 std::vector<int> const& outgoing, counted_report& report) {
    bool clean = true;
    std::vector<velmor::ranked_condition> kept;
    for (int t : outgoing) {
        vlm_tpen_transition const& transition = chart.table_transitions[t];
        String const text = transition.ma_receptivite();
        int flag = 0;
        bdd const f = m.Parse_expression(text, &flag);
        if (flag != 0) {
            report += wording::parse_error_line(text);
            clean = false;
            continue;
        }
        kept.push_back({f, transition.ma_priorite()});
    }
    if (kept.empty()) return clean;

    // "No priority" (priority_none) takes precedence over every numbered priority.
    std::vector<bdd> const e = velmor::masked_conditions(m, kept, true);
    int const kind = chart.mon_modele();
    if (kind == velmor::model_basic_automaton || kind == velmor::model_parallel_automata) {
        bdd const any = velmor::union_of(m, e);
        if (!m.Bdd_is_tautology(any, 1)) {
            report += wording::not_defined_finding(label, product_text(m, m.Bdd_not(any)));
            clean = false;
        }
    }
    velmor::for_each_overlap(m, e, [&](bdd const& both) {
        report += wording::several_finding(label, product_text(m, both));
        clean = false;
    });
    return clean;
}

// The check itself; a manager stopping at a limit or at the poll's word,
// or memory running out, throws out of it.
int checked(const vlm_tpen_fichier& chart, String& report, const std::function<bool()>& poll) {
    report = "";
    if (chart.mon_modele() == velmor::model_none) {
        report = wording::undefined_model;
        return 0;
    }
    bddpp_manager manager;
    manager.Stop_at_limits(velmor::determinism_memory_budget);
    if (poll) manager.Set_poll(poll);
    velmor::declare_condition_variables(manager, chart);

    const velmor::chart_index index(chart);
    counted_report counted(manager, report);
    int result = 1;
    for (int s = 0; s < chart.nbr_etats(); ++s) {
        // A state's functions are not needed by the next one.
        bdd_scratch state(manager);
        if (!check_state(manager, chart, chart.table_etats[s].mon_nom(), index.leaving[s], counted))
            result = 0;
    }
    return result;
}

wording::check_stop stop_of(bdd_limit limit) {
    switch (limit) {
        case bdd_limit::nodes: return wording::check_stop::nodes;
        case bdd_limit::variables: return wording::check_stop::variables;
        case bdd_limit::products: return wording::check_stop::products;
        case bdd_limit::memory: break;
    }
    return wording::check_stop::memory;
}

}  // namespace

namespace velmor {

determinism_outcome check_determinism(const vlm_tpen_fichier& chart, String& report,
                                      const std::function<bool()>& poll) {
    determinism::check_stop stop = determinism::check_stop::none;
    try {
        return {checked(chart, report, poll), determinism::check_stop::none};
    } catch (const bdd_limit_reached& limit) {
        stop = stop_of(limit.which());
    } catch (const report_too_large&) {
        stop = determinism::check_stop::report;
    } catch (const bdd_stopped&) {
        stop = determinism::check_stop::stopped;
    } catch (const std::bad_alloc&) {
        stop = determinism::check_stop::memory_exhausted;
    }
    // The manager and every handle are gone; what the report held goes too,
    // and the heap they took is handed back to the system.
    String().swap(report);
    malloc_trim(0);
    return {0, stop};
}

}  // namespace velmor

int vlm_tpen_fichier::test_determinisme(String& report) const {
    const velmor::determinism_outcome outcome = velmor::check_determinism(*this, report);
    if (outcome.stop != wording::check_stop::none)
        report = String(wording::too_large) + "\n" + wording::too_large_reason(outcome.stop) + "\n";
    return outcome.result;
}
