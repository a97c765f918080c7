// What the model file can hold, checked on the records a dialog is about to
// hand back, so that OK never leaves a chart that Save would refuse. Each
// check gives "" or "<field>: <rule>", with the rules the writer applies
// (bare words for what it writes unquoted, no keyword before ':', no '"' in
// a quoted text).
#pragma once

#include <vector>

#include "Stringpp.h"
#include "vlm_declarations.h"

namespace velmor {

String variable_problem(const vlm_declaration_variables& v);
String type_problem(const String& type);
String prog_problem(const vlm_declaration_progs& p);
String function_problem(const vlm_declaration_functions& f);
String constant_problem(const vlm_declaration_constants& c);
String pre_problem(const vlm_declaration_pres& p);
// A text the model file writes between double quotes.
String quoted_text_problem(const String& field, const String& text);

// The refusal shown at OK for browser line i (from 0) whose record breaks a
// rule: the line number (from 1), the line and the problem.
inline String line_refusal(size_t i, const String& line, const String& problem) {
    return "Line " + std::to_string(i + 1) + " \"" + line + "\"\n" + problem +
           "\nThe model file cannot hold it: change or delete the line.";
}

// The refusal of the first browser line whose record breaks a rule; "" when
// every line is fine. `problem` gives "" or "<field>: <rule>" for one line.
template <class Check>
String first_line_problem(const std::vector<String>& lines, Check problem) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const String p = problem(lines[i]);
        if (!p.empty()) return line_refusal(i, lines[i], p);
    }
    return "";
}

}  // namespace velmor
