/*
 * Each rewrite step applies to the result of the step before it.
 */
#include "strl5_generator.h"

String strl5_recept(const String& condition) {
    String c = substitute_string(condition, "#", "immediate ");
    auto lt = c.find('<');
    auto gt = c.find('>');
    // A prefix counts only when a '<' comes before the first '>': "<2> a or b" keeps " a or b",
    // which is then trimmed and bracketed.
    if (lt != String::npos && gt != String::npos && lt < gt) c = c.substr(gt + 1);
    c = cancel_begin_end_spaces(c);
    for (const char* op : {" or ", " OR ", " and ", " AND ", "not ", "NOT "}) {
        if (c.find(op) != String::npos) {
            c = "[" + c + "]";
            break;
        }
    }
    if (c == "1") c = "tick";
    return c;
}
