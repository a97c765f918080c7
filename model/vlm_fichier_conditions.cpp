// Condition utilities of the chart model: neutralising a signal in every
// transition condition and the token-level validity test of a condition.
#include "Stringexp.h"
#include "vlm_norm.h"

void vlm_tpen_fichier::element_neutre_transitions(String const& name) {
    for (vlm_tpen_transition& t : table_transitions)
        t.modif_receptivite(substitute_token(t.ma_receptivite(), name, "1"));
}

int vlm_tpen_fichier::expression_valide(String const& text) const {
    expressions_checker checker;
    checker.accept_numbers();
    for (const char* op : {"+", "or", "OR", "*", "and", "AND"}) checker.add_operator(op, 2);
    for (const char* op : {"!", "not", "NOT"}) checker.add_operator(op, 1);
    for (const char* op : {">", ">=", "<", "<=", "==", "!="}) checker.add_operator(op, 2);
    checker.add_factor("(", ")");
    checker.add_factor("[", "]");
    // Outputs, variables, sensors and constants are no operands.
    for (const vlm_declaration_variables& v : table_inputs) checker.add_variable(v.nom());
    for (const vlm_declaration_variables& v : table_locals) checker.add_variable(v.nom());
    for (const vlm_declaration_pres& p : table_pres) checker.add_variable(p.prename());
    for (const char* operand : {"1", "0", "tick"}) checker.add_variable(operand);
    return checker.check(text) == 0 ? 1 : 0;
}
