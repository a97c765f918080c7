// The grammar's actions: trace line first, then the value.
#include "parse_vlm_actions.h"

#include <climits>
#include <cmath>
#include <utility>
#include <vector>
#include <iostream>
#include <sstream>

#include "parse_vlm_parser.h"
#include "vlm_lexer.h"
#include "vlm_load_check.h"
#include "vlm_norm.h"

namespace {

// Decimal value of a NUMBER text ('-'? digits), clamped to the int range
// where atoi would overflow.
int clamped_int(const char* text) {
    // The sign is read first so digits build a positive magnitude; "-2147483648" builds
    // 2147483648, which negates to exactly INT_MIN. Text with no digits gives 0.
    bool negative = *text == '-';
    if (negative) ++text;
    long long v = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        v = v * 10 + (*text - '0');
        // Stopping once the magnitude exceeds INT_MAX + 1 keeps the long long from overflowing on
        // long digit runs; any value past it clamps the same way.
        if (v > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) v = -v;
    // Example: "3000000000" gives INT_MAX and "-3000000000" gives INT_MIN, while "2147483647"
    // itself also gives INT_MAX.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Gives the pending extreme numbers to the fields of the element just built:
// each field whose value is INT_MAX or INT_MIN took the next one, in the
// order of the file. `fields` lists (field, value) in that order; a field
// below 0 is not kept.
void attach_numbers(char kind, int index, const std::vector<std::pair<int, int>>& fields) {
    // One text is consumed for each field holding INT_MAX or INT_MIN, in list order; a field given
    // as -1 still consumes its text, so the fields after it get the texts that follow.
    std::vector<String>& extremes = pvlm_parser->extreme_numbers;
    std::size_t next = 0;
    for (const auto& [field, value] : fields) {
        if (value != INT_MAX && value != INT_MIN) continue;
        // When the texts run out, the remaining extreme fields get no text.
        if (next == extremes.size()) break;
        if (field >= 0)
            pvlm_parser->numbers.fields[std::make_tuple(kind, index, field)] = extremes[next];
        ++next;
    }
    // Cleared in every case so no text carries over to the next state or transition. Example:
    // fields (0,5), (1,INT_MAX), (-1,INT_MIN), (2,INT_MAX) with three texts: field 1 gets the
    // first, the second is dropped, field 2 gets the third.
    extremes.clear();
}

// Adopting each grammar value at the top of an action frees it when the action returns, even if a
// later step throws; a null pointer gives an empty unique_ptr.
template <class T>
std::unique_ptr<T> own(T* p) {
    return std::unique_ptr<T>(p);
}

// A single static empty list stands in for a null one, so the callee always gets a valid address.
template <class L>
const L& or_empty(const std::unique_ptr<L>& p) {
    static const L none;
    return p ? *p : none;
}

}  // namespace

// The value slot is not filled: actions read the token text back through vlm_token_text. Returning
// 0 is end of input for the generated parser.
int vlmlex(VLMSTYPE*) {
    // A scanner that failed is not asked again: its state is lost.
    if (pvlm_parser->failure) return 0;
    // Nothing may unwind through the generated parser's frames; the exception is stored so parse()
    // can throw it after vlmparse returns.
    try {
        return pvlm_parser->lexer->yylex();
    } catch (...) {
        // The end of the input winds the parse down; parse() throws again.
        pvlm_parser->failure = std::current_exception();
        return 0;
    }
}

void vlmerror(const char* message) {
    // After a failure the parse only winds down: its errors are not the file's.
    if (pvlm_parser->failure) return;
    std::cerr << message << std::endl;
}

// Every action traces before building its value, so trace lines follow the order of reductions;
// nothing is written when no log stream is set.
void vlm_trace(int g, int a, const char* text) {
    if (pvlm_parser->log) vlm_debuger_law(g, a, text, pvlm_parser->debug, *pvlm_parser->log);
}

// The text belongs to the scanner and changes when it advances, so actions that keep it copy it
// into a String.
const char* vlm_token_text() { return pvlm_parser->lexer->YYText(); }

// All twelve pointers are adopted before tracing or building the chart, so each list is freed on
// return whatever happens; null ones stay null in the call. The chart is left in result for the
// install and finish actions.
void vlm_create_chart(int g, int a, const char* text, String* name, int model, vlm_texts* types,
                      vlm_variables* inputs, vlm_variables* sensors, vlm_variables* outputs,
                      vlm_variables* locals, vlm_variables* variables, vlm_progs* runs,
                      vlm_functions* functions, vlm_constants* constants, vlm_pres* pres,
                      vlm_texts* actions) {
    auto n = own(name);
    auto t = own(types);
    auto i = own(inputs);
    auto s = own(sensors);
    auto o = own(outputs);
    auto l = own(locals);
    auto v = own(variables);
    auto r = own(runs);
    auto f = own(functions);
    auto c = own(constants);
    auto p = own(pres);
    auto ac = own(actions);
    vlm_trace(g, a, text);
    pvlm_parser->result =
        new vlm_tpen_fichier(n.get(), model, t.get(), i.get(), s.get(), o.get(), l.get(), v.get(),
                             r.get(), f.get(), c.get(), p.get(), ac.get());
}

void vlm_create_chart_without_actions(int g, int a, const char* text, String* name, int model,
                                      vlm_texts* types, vlm_variables* inputs,
                                      vlm_variables* sensors, vlm_variables* outputs,
                                      vlm_variables* locals, vlm_variables* variables,
                                      vlm_progs* runs, vlm_functions* functions,
                                      vlm_constants* constants) {
    // The action table lists the output names in output order, and no pres list is passed; outputs
    // is dereferenced, so it must be non-null here.
    auto actions = std::make_unique<vlm_texts>();
    for (const auto& o : *outputs) actions->push_back(o.nom());
    std::cerr << "Construction de la table des actions a partir de celle des outputs..."
              << std::endl;
    // release hands the list over to vlm_create_chart, which adopts it like the others.
    vlm_create_chart(g, a, text, name, model, types, inputs, sensors, outputs, locals, variables,
                     runs, functions, constants, nullptr, actions.release());
}

// An overflowed decimal coordinate refuses the file before the load check runs, leaving warnings
// untouched; otherwise the check's refusal and warnings are stored and the three finishing
// operations run only on a chart that was not refused. result must already hold the chart built by
// vlm_create_chart.
void vlm_finish_chart(int g, int a, const char* text) {
    vlm_trace(g, a, text);
    vlm_tpen_fichier& chart = *pvlm_parser->result;
    std::ostringstream warnings;
    if (!pvlm_parser->coordinate_out_of_range.empty()) {
        pvlm_parser->refusal = "coordinate " + pvlm_parser->coordinate_out_of_range + " too large";
        return;
    }
    pvlm_parser->refusal = vlm_check_chart(chart, pvlm_parser->numbers, warnings);
    pvlm_parser->warnings = warnings.str();
    if (!pvlm_parser->refusal.empty()) return;
    chart.normalise_diametre_etats();
    chart.update_simple_connexite();
    chart.raj_pre_post_transitions();
}

// The token text is kept as written for the check's messages. Example: "3" gives 4, "0" gives 0,
// "-2" gives -2, and "99999999999" gives INT_MAX.
int vlm_modele_number(int g, int a) {
    vlm_trace(g, a, vlm_token_text());
    int n = clamped_int(vlm_token_text());
    pvlm_parser->numbers.model = vlm_token_text();
    // INT_MAX stays: it is refused later and must not overflow here.
    return n > 0 && n < INT_MAX ? n + 1 : n;
}

int vlm_modele_keyword(int model, int g, int a) {
    vlm_trace(g, a, vlm_token_text());
    return model;
}

String* vlm_mot(int g, int a) {
    vlm_trace(g, a, vlm_token_text());
    return new String(vlm_token_text());
}

String* vlm_empty_text() { return new String(); }

String* vlm_chaine(int g, int a) {
    vlm_trace(g, a, vlm_token_text());
    return new String(substitute_char(vlm_token_text(), '"', String()));
}

// Each clamped value, and a written INT_MAX or INT_MIN, queues its text so attach_numbers can pair
// it with the field of the next state or transition built.
int vlm_ident(int g, int a) {
    vlm_trace(g, a, vlm_token_text());
    const int n = clamped_int(vlm_token_text());
    if (n == INT_MAX || n == INT_MIN) pvlm_parser->extreme_numbers.push_back(vlm_token_text());
    return n;
}

// Integer coordinates are clamped to the int range, so a huge one becomes INT_MAX or INT_MIN and
// is never reported as out of range.
double vlm_coord_integer(int g, int a) {
    vlm_trace(g, a, vlm_token_text());
    return clamped_int(vlm_token_text());
}

double vlm_coord_decimal(int g, int a) {
    vlm_trace(g, a, vlm_token_text());
    const double v = static_cast<double>(Stod(vlm_token_text(), '.'));
    // Only the first non-finite coordinate is kept, so the refusal names the earliest one.
    if (!std::isfinite(v) && pvlm_parser->coordinate_out_of_range.empty())
        pvlm_parser->coordinate_out_of_range = vlm_token_text();
    return v;
}

// The value was already computed by the coordinate rule; this only writes the trace line.
double vlm_position(double value, int g, int a) {
    vlm_trace(g, a, vlm_token_text());
    return value;
}

vlm_declaration_variables* vlm_inoutput(String* name, String* type, int g, int a,
                                        const char* text) {
    auto n = own(name);
    auto t = own(type);
    vlm_trace(g, a, text);
    return new vlm_declaration_variables(t.get(), n.get());
}

// The path is split by last_record with '/' as separator into dir and file; the module gets empty
// input, sensor and output lists.
vlm_declaration_progs* vlm_run_full_path(String* path, String* module, int g, int a,
                                         const char* text) {
    auto c = own(path);
    auto m = own(module);
    vlm_trace(g, a, text);
    String file;
    String dir = last_record(*c, '/', file);
    vlm_variables none;
    return new vlm_declaration_progs(&dir, &file, m.get(), &none, &none, &none);
}

// Null input, sensor or output lists become empty ones through or_empty.
vlm_declaration_progs* vlm_run(String* path, String* file, String* module, vlm_variables* inputs,
                               vlm_variables* sensors, vlm_variables* outputs, int g, int a,
                               const char* text) {
    auto c = own(path);
    auto f = own(file);
    auto m = own(module);
    auto i = own(inputs);
    auto s = own(sensors);
    auto o = own(outputs);
    vlm_trace(g, a, text);
    return new vlm_declaration_progs(c.get(), f.get(), m.get(), &or_empty(i), &or_empty(s),
                                     &or_empty(o));
}

vlm_declaration_functions* vlm_function(String* result, String* name, vlm_texts* arguments, int g,
                                        int a, const char* text) {
    auto r = own(result);
    auto n = own(name);
    auto args = own(arguments);
    vlm_trace(g, a, text);
    return new vlm_declaration_functions(r.get(), n.get(), args.get());
}

vlm_declaration_constants* vlm_constant(String* type, String* name, String* value, int g, int a,
                                        const char* text) {
    auto t = own(type);
    // A null name becomes an empty String; null type or value leave the declaration's defaults.
    auto n = name ? own(name) : std::make_unique<String>();
    auto v = own(value);
    vlm_trace(g, a, text);
    return new vlm_declaration_constants(t.get(), n.get(), v.get());
}

vlm_declaration_pres* vlm_pre(String* prename, String* actualname, String* initialname, int g,
                              int a, const char* text) {
    auto p = own(prename);
    auto n = own(actualname);
    auto i = own(initialname);
    vlm_trace(g, a, text);
    return new vlm_declaration_pres(p.get(), n.get(), i.get());
}

// The vector goes to the chart through std::move; only the heap wrapper is freed here.
void vlm_install_states(vlm_states* states, int g, int a, const char* text) {
    auto e = own(states);
    vlm_trace(g, a, text);
    pvlm_parser->result->parse_etats(std::move(*e));
}

void vlm_install_transitions(vlm_transitions* transitions, int g, int a, const char* text) {
    auto t = own(transitions);
    vlm_trace(g, a, text);
    pvlm_parser->result->parse_transitions(std::move(*t));
}

void vlm_encapsulation(int g, int a, const char* text) {
    vlm_trace(g, a, text);
    pvlm_parser->result->set_encapsulation();
}

// A null run becomes a default vlm_run_instance. Field numbers: the run's ident is 0 and the
// actions follow from 1 whether or not a run was given; with no run, actions [INT_MAX, 7] are
// fields 1 and 2.
vlm_tpen_etat* vlm_star(int type, String* name, double x, double y, vlm_run_instance* run,
                        vlm_ints* actions, int g, int a, const char* text) {
    auto n = own(name);
    auto r = run ? own(run) : std::make_unique<vlm_run_instance>();
    auto ac = own(actions);
    vlm_trace(g, a, text);
    // The field list is built only when an extreme number was read since the last element.
    if (!pvlm_parser->extreme_numbers.empty()) {
        std::vector<std::pair<int, int>> fields;
        if (run) fields.emplace_back(0, r->ident());
        if (ac)
            for (int v : *ac)
                fields.emplace_back(static_cast<int>(fields.size() + (run ? 0 : 1)), v);
        attach_numbers('S', pvlm_parser->states_read, fields);
    }
    // Every state is counted, with or without extreme numbers, so the index keys follow the order
    // the states were built.
    ++pvlm_parser->states_read;
    return new vlm_tpen_etat(type, n.get(), &x, &y, r.get(), ac.get());
}

int vlm_type_etat(int type, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    return type;
}

String* vlm_nom_etat(String* name, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    return name;
}

vlm_run_instance* vlm_instance_run(int ident, String* renaming, int g, int a, const char* text) {
    // A null renaming gives an empty String.
    auto r = renaming ? own(renaming) : std::make_unique<String>();
    vlm_trace(g, a, text);
    return new vlm_run_instance(ident, *r);
}

int vlm_action_associe(int ident, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    return ident;
}

vlm_tpen_transition* vlm_transition(int source, int target, int type, vlm_doubles* points, double x,
                                    double y, int priority, String* condition, vlm_ints* actions,
                                    int g, int a, const char* text) {
    auto p = own(points);
    auto c = own(condition);
    auto ac = own(actions);
    vlm_trace(g, a, text);
    // Source is field 0, target 1 and actions from 2; type and priority are listed as -1, so if
    // they hold INT_MAX or INT_MIN they consume a text without keeping it and later fields stay
    // aligned.
    if (!pvlm_parser->extreme_numbers.empty()) {
        std::vector<std::pair<int, int>> fields = {
            {0, source}, {1, target}, {-1, type}, {-1, priority}};
        int field = 2;
        if (ac)
            for (int v : *ac) fields.emplace_back(field++, v);
        attach_numbers('T', pvlm_parser->transitions_read, fields);
    }
    ++pvlm_parser->transitions_read;
    return new vlm_tpen_transition(source, target, type, p.get(), &x, &y, priority, c.get(),
                                   ac.get());
}

// x then y are appended, so the list alternates x, y; points must be non-null.
vlm_doubles* vlm_add_point(vlm_doubles* points, double x, double y, int g, int a,
                           const char* text) {
    vlm_trace(g, a, text);
    points->push_back(x);
    points->push_back(y);
    return points;
}
