// The actions of the model-file grammar, one function per rule (or per
// family of list rules). Each writes the rule's trace line, then builds the
// rule's value, taking ownership of the heap values it is handed.
#pragma once

#include <memory>

#include "parse_vlm.hh"
#include "parse_vlm_values.h"

int vlmlex(VLMSTYPE* value);
void vlmerror(const char* message);

// Trace line of the current parser (see vlm_debuger_law).
void vlm_trace(int g, int a, const char* text);
// Text of the token the reducing rule consumed.
const char* vlm_token_text();

template <class L>
L* vlm_empty_list(int g, int a, const char* text) {
    vlm_trace(g, a, text);
    return new L;
}

template <class L, class E>
L* vlm_list_of_one(E* element, int g, int a, const char* text) {
    std::unique_ptr<E> owned(element);
    vlm_trace(g, a, text);
    auto list = std::make_unique<L>();
    list->push_back(std::move(*owned));
    return list.release();
}

template <class L, class E>
L* vlm_list_append(L* list, E* element, int g, int a, const char* text) {
    std::unique_ptr<E> owned(element);
    vlm_trace(g, a, text);
    list->push_back(std::move(*owned));
    return list;
}

template <class L>
L* vlm_list_append_value(L* list, typename L::value_type value, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    list->push_back(value);
    return list;
}

// A whole section: its list passes through.
template <class L>
L* vlm_section(L* list, int g, int a, const char* text) {
    vlm_trace(g, a, text);
    return list;
}

// Header: creates the chart from the lists (null: an empty table).
void vlm_create_chart(int g, int a, const char* text, String* name, int model, vlm_texts* types,
                      vlm_variables* inputs, vlm_variables* sensors, vlm_variables* outputs,
                      vlm_variables* locals, vlm_variables* variables, vlm_progs* runs,
                      vlm_functions* functions, vlm_constants* constants, vlm_pres* pres,
                      vlm_texts* actions);
// Header of a file older than 1.3.0: the actions are the output names.
void vlm_create_chart_without_actions(int g, int a, const char* text, String* name, int model,
                                      vlm_texts* types, vlm_variables* inputs,
                                      vlm_variables* sensors, vlm_variables* outputs,
                                      vlm_variables* locals, vlm_variables* variables,
                                      vlm_progs* runs, vlm_functions* functions,
                                      vlm_constants* constants);
// Whole file accepted: checks the chart (see vlm_load_check.h), then the
// finishing operations unless the chart was refused.
void vlm_finish_chart(int g, int a, const char* text);

int vlm_modele_number(int g, int a);              // n + 1 when n > 0, else n
int vlm_modele_keyword(int model, int g, int a);  // trace: the keyword
String* vlm_mot(int g, int a);                    // the word
String* vlm_empty_text();                         // "" without trace
String* vlm_chaine(int g, int a);                 // the string without its quotes
int vlm_ident(int g, int a);                      // clamped to int
double vlm_coord_integer(int g, int a);
double vlm_coord_decimal(int g, int a);
double vlm_position(double value, int g, int a);  // trace: the token text

vlm_declaration_variables* vlm_inoutput(String* name, String* type, int g, int a, const char* text);
// Run with the path split at its last '/' into path and file name.
vlm_declaration_progs* vlm_run_full_path(String* path, String* module, int g, int a,
                                         const char* text);
vlm_declaration_progs* vlm_run(String* path, String* file, String* module, vlm_variables* inputs,
                               vlm_variables* sensors, vlm_variables* outputs, int g, int a,
                               const char* text);
vlm_declaration_functions* vlm_function(String* result, String* name, vlm_texts* arguments, int g,
                                        int a, const char* text);
// A null name gives a constant without name.
vlm_declaration_constants* vlm_constant(String* type, String* name, String* value, int g, int a,
                                        const char* text);
vlm_declaration_pres* vlm_pre(String* prename, String* actualname, String* initialname, int g,
                              int a, const char* text);

void vlm_install_states(vlm_states* states, int g, int a, const char* text);
void vlm_install_transitions(vlm_transitions* transitions, int g, int a, const char* text);
void vlm_encapsulation(int g, int a, const char* text);

// A null run gives (no_run, ""); null actions give none.
vlm_tpen_etat* vlm_star(int type, String* name, double x, double y, vlm_run_instance* run,
                        vlm_ints* actions, int g, int a, const char* text);
int vlm_type_etat(int type, int g, int a, const char* text);
String* vlm_nom_etat(String* name, int g, int a, const char* text);
vlm_run_instance* vlm_instance_run(int ident, String* renaming, int g, int a, const char* text);
int vlm_action_associe(int ident, int g, int a, const char* text);
vlm_tpen_transition* vlm_transition(int source, int target, int type, vlm_doubles* points, double x,
                                    double y, int priority, String* condition, vlm_ints* actions,
                                    int g, int a, const char* text);
vlm_doubles* vlm_add_point(vlm_doubles* points, double x, double y, int g, int a, const char* text);
