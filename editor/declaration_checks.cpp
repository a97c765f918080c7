/*
 * Checks the fields of declarations and returns the first problem as a text naming the field, or
 * an empty string when there is none. The checks are built from word_problem (vlm_is_word must
 * accept the text), name_problem (the word also must not be a keyword, since the file writes it
 * right before ':') and quoted_text_problem (no '"'), and first_of keeps the earliest non-empty
 * text in the order listed.
 */
#include "declaration_checks.h"

#include "vlm_writer_format.h"

namespace velmor {

namespace {

String word_problem(const String& field, const String& s) {
    if (vlm_is_word(s)) return "";
    return field + ": \"" + s + "\" is not a word (letters, digits and '_', not digits alone)";
}

// A word the model file writes right before ':'.
String name_problem(const String& field, const String& s) {
    const String p = word_problem(field, s);
    if (!p.empty()) return p;
    if (vlm_is_keyword(s)) return field + ": \"" + s + "\" reads as a keyword before ':'";
    return "";
}

// The first non-empty problem.
String first_of(std::initializer_list<String> problems) {
    for (const String& p : problems)
        if (!p.empty()) return p;
    return "";
}

// Stops at the first variable with a problem and prefixes the field, e.g. "module input" followed
// by "name: ... is not a word".
String variables_problem(const String& field, const std::list<vlm_declaration_variables>& list) {
    for (const auto& v : list) {
        const String p = variable_problem(v);
        if (!p.empty()) return field + " " + p;
    }
    return "";
}

}  // namespace

// Only the double quote is refused; an empty text passes.
String quoted_text_problem(const String& field, const String& text) {
    if (text.find('"') == String::npos) return "";
    return field + ": contains '\"'";
}

String variable_problem(const vlm_declaration_variables& v) {
    // The name must be a word that reads as no keyword; an empty type is allowed, a non-empty one
    // must be a word.
    return first_of({name_problem("name", v.nom()),
                     v.typev().empty() ? String() : word_problem("type", v.typev())});
}

String type_problem(const String& type) { return word_problem("type", type); }

// Reported in this order: module name, file name, path, inputs, outputs; both names are also
// tested against keywords.
String prog_problem(const vlm_declaration_progs& p) {
    return first_of({name_problem("module name", p.nom_module()),
                     name_problem("file name", p.nom_fichier()),
                     quoted_text_problem("path", p.chemin()),
                     variables_problem("module input", p.my_inputs_list()),
                     variables_problem("module output", p.my_outputs_list())});
}

String function_problem(const vlm_declaration_functions& f) {
    String arguments;
    // Later argument types are checked only while `arguments` is still empty, so it keeps the
    // first failing one; it comes last in first_of, after return type and name.
    for (const String& a : f.arguments())
        if (arguments.empty()) arguments = word_problem("argument type", a);
    return first_of(
        {word_problem("return type", f.result()), word_problem("name", f.name()), arguments});
}

String constant_problem(const vlm_declaration_constants& c) {
    // A constant may have no name; its type must be a word and its value must hold no '"'.
    return first_of({word_problem("type", c.typev()),
                     c.name().empty() ? String() : word_problem("name", c.name()),
                     quoted_text_problem("value", c.value())});
}

// All three must be words; none is tested against keywords.
String pre_problem(const vlm_declaration_pres& p) {
    return first_of({word_problem("pre name", p.prename()), word_problem("signal", p.actualname()),
                     word_problem("initial constant", p.initialname())});
}

}  // namespace velmor
