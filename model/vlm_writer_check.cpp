/*
 * Checks a chart, before any text is written, against what the model-file reader can read back.
 * Checker keeps only the first broken rule, and each test does nothing once a rule has failed. So
 * the order of calls in vlm_write_problem decides which problem is reported: model kind, module
 * name, then declarations in the writer's section order, then states, then transitions. named
 * builds each element's label, such as "run 2 path", so the report points at one table entry.
 */
#include "vlm_writer_check.h"

#include <cmath>
#include <sstream>

#include "chart_kinds.h"
#include "vlm_norm.h"
#include "vlm_writer_format.h"

namespace {

// Collects the first broken rule; every later test is skipped.
class Checker {
public:
    bool ok() const { return problem_.empty(); }
    const String& problem() const { return problem_; }

    // Letters, digits and '_' only, not digits alone and not empty.
    void word(const String& element, const String& s) {
        if (ok() && !vlm_is_word(s))
            fail(element,
                 "\"" + s + "\" is not a word (letters, digits and '_', not digits alone)");
    }
    // Only an empty text skips the word rule.
    void word_or_empty(const String& element, const String& s) {
        if (!s.empty()) word(element, s);
    }
    // A word written right before ':'.
    void name(const String& element, const String& s) {
        word(element, s);
        if (ok() && vlm_is_keyword(s)) fail(element, "\"" + s + "\" reads as a keyword before ':'");
    }
    // The writer puts text between '"' with no escaping, so the only forbidden character is '"'.
    void quoted(const String& element, const String& s) {
        if (ok() && s.find('"') != String::npos) fail(element, "contains '\"'");
    }
    void finite(const String& element, double v) {
        if (ok() && !std::isfinite(v)) fail(element, "is not a finite number");
    }
    // Accepts first <= i < count. Example: first 0 and count 3 accept 0, 1 and 2.
    void index(const String& element, int i, int first, int count, const char* table) {
        if (ok() && (i < first || i >= count)) {
            std::ostringstream m;
            m << i << " is not " << table;
            fail(element, m.str());
        }
    }
    // Overwrites unconditionally, so callers test ok() first to keep the first problem.
    void fail(const String& element, const String& rule) { problem_ = element + ": " + rule; }

private:
    String problem_;
};

// With no field the label is just the table and index, e.g. "type 0".
String named(const char* table, size_t i, const char* field = nullptr) {
    std::ostringstream s;
    s << table << ' ' << i;
    if (field) s << ' ' << field;
    return s.str();
}

void variables(Checker& v, const std::vector<vlm_declaration_variables>& table,
               const String& what) {
    for (size_t i = 0; i < table.size() && v.ok(); ++i) {
        v.name(named(what.c_str(), i, "name"), table[i].nom());
        v.word_or_empty(named(what.c_str(), i, "type"), table[i].typev());
    }
}

// Copies the list into a vector so both tables share the indexed walk.
void variables(Checker& v, const std::list<vlm_declaration_variables>& items, const String& what) {
    variables(v, std::vector<vlm_declaration_variables>(items.begin(), items.end()), what);
}

// These loops do not stop early. Each test is a no-op after a failure, so the first problem
// survives.
void declarations(Checker& v, const vlm_tpen_fichier& c) {
    for (size_t i = 0; i < c.table_types.size(); ++i) v.word(named("type", i), c.table_types[i]);
    variables(v, c.table_inputs, "input");
    variables(v, c.table_sensors, "sensor");
    variables(v, c.table_outputs, "output");
    variables(v, c.table_locals, "local");
    variables(v, c.table_variables, "variable");
    for (size_t i = 0; i < c.table_progs_externes.size(); ++i) {
        const vlm_declaration_progs& p = c.table_progs_externes[i];
        v.quoted(named("run", i, "path"), p.chemin());
        v.name(named("run", i, "file name"), p.nom_fichier());
        v.name(named("run", i, "module name"), p.nom_module());
        variables(v, p.my_inputs_list(), named("run", i, "input"));
        variables(v, p.my_outputs_list(), named("run", i, "output"));
    }
    for (size_t i = 0; i < c.table_fonctions.size(); ++i) {
        const vlm_declaration_functions& f = c.table_fonctions[i];
        v.word(named("function", i, "result"), f.result());
        v.word(named("function", i, "name"), f.name());
        for (const String& a : f.arguments()) v.word(named("function", i, "argument"), a);
    }
    for (size_t i = 0; i < c.table_constantes.size(); ++i) {
        const vlm_declaration_constants& k = c.table_constantes[i];
        v.word(named("constant", i, "type"), k.typev());
        // A constant's name may be empty, unlike its type.
        v.word_or_empty(named("constant", i, "name"), k.name());
        v.quoted(named("constant", i, "value"), k.value());
    }
    for (size_t i = 0; i < c.table_pres.size(); ++i) {
        const vlm_declaration_pres& p = c.table_pres[i];
        v.word(named("pre", i, "name"), p.prename());
        v.word(named("pre", i, "signal"), p.actualname());
        v.word(named("pre", i, "initial value"), p.initialname());
    }
    for (size_t i = 0; i < c.table_actions.size(); ++i)
        v.quoted(named("action", i), c.table_actions[i]);
}

void actions(Checker& v, const String& element, const std::list<int>& items, int nb) {
    for (int a : items) v.index(element, a, 0, nb, "an index of the action table");
}

// The loop tests ok() at the start of each state, so the direct fail for a bad kind is always the
// first failure.
void states(Checker& v, const vlm_tpen_fichier& c) {
    for (size_t i = 0; i < c.table_etats.size() && v.ok(); ++i) {
        const vlm_tpen_etat& e = c.table_etats[i];
        if (e.mon_type() != velmor::state_normal && e.mon_type() != velmor::state_final)
            v.fail(named("state", i, "kind"), "is neither 1 (NS) nor 2 (FS)");
        v.quoted(named("state", i, "label"), e.mon_nom());
        v.finite(named("state", i, "x"), e.ma_posx());
        v.finite(named("state", i, "y"), e.ma_posy());
        v.index(named("state", i, "run"), e.mon_ident_run(), velmor::no_run, c.nbr_progs_externes(),
                "-1 or an index of the external-module table");
        // The renaming is checked only when the writer would write it.
        if (e.mon_ident_run() != velmor::no_run)
            v.quoted(named("state", i, "renaming"), e.mes_renomages_param_run());
        actions(v, named("state", i, "action"), e.mes_actions(), c.nbr_actions());
    }
}

void transitions(Checker& v, const vlm_tpen_fichier& c) {
    for (size_t j = 0; j < c.table_transitions.size() && v.ok(); ++j) {
        const vlm_tpen_transition& t = c.table_transitions[j];
        const char* state_range = "-1 or a state index";
        // Ends range from no_state up to the state count.
        v.index(named("transition", j, "source"), t.mon_ident_etat_amont(), velmor::no_state,
                c.nbr_etats(), state_range);
        v.index(named("transition", j, "target"), t.mon_ident_etat_aval(), velmor::no_state,
                c.nbr_etats(), state_range);
        // Copied so the coordinates can be counted and walked.
        const std::list<double> points = t.liste_positions();
        if (v.ok() && points.size() % 2 != 0)
            v.fail(named("transition", j, "control points"), "odd number of coordinates");
        for (double p : points) v.finite(named("transition", j, "control point"), p);
        v.finite(named("transition", j, "label x"), t.posx_receptivite());
        v.finite(named("transition", j, "label y"), t.posy_receptivite());
        v.quoted(named("transition", j, "condition"), t.ma_receptivite());
        actions(v, named("transition", j, "action"), t.mes_actions(), c.nbr_actions());
    }
}

}  // namespace

// Kinds below model_basic_automaton and above model_synccharts get different messages.
String vlm_write_problem(const vlm_tpen_fichier& chart, const String& module_name) {
    Checker v;
    if (chart.modele < velmor::model_basic_automaton) {
        v.fail("chart", "has no model kind");
    } else if (chart.modele > velmor::model_synccharts) {
        v.fail("chart", "model kind " + std::to_string(chart.modele) + " is unknown");
    }
    v.word("module name", module_name);
    declarations(v, chart);
    states(v, chart);
    transitions(v, chart);
    return v.problem();
}
