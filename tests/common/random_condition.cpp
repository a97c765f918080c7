/*
 * Grows a random condition text and its truth table together, level by level in the grammar. An
 * expression joins terms with or, xor or xnor; a term joins factors with and; a factor is a
 * negation, a bracketed expression, a constant or a variable. Operators are folded in left to
 * right, so the table follows left grouping. Depth limits how far the levels nest.
 */
#include "random_condition.h"

namespace truth {

random_condition condition_generator::next(int depth) {
    random_condition c = expression(depth);
    // Surrounding blanks are skipped by the lexer.
    if (pick(4) == 0) c.text = "  " + c.text;
    return c;
}

random_condition condition_generator::expression(int depth) {
    int const nvars = static_cast<int>(names.size());
    random_condition r = term(depth);
    int const more = depth > 0 ? pick(3) : 0;
    for (int k = 0; k < more; ++k) {
        random_condition t = term(depth - 1);
        switch (pick(3)) {
            case 0:
                r.text += " " + spelling({"or", "OR", "+", "|"}) + " " + t.text;
                r.value |= t.value;
                break;
            case 1:
                r.text += " " + spelling({"xor", "XOR"}) + " " + t.text;
                r.value ^= t.value;
                break;
            default:
                r.text += " " + spelling({"xnor", "XNOR"}) + " " + t.text;
                // The complement is masked with all_ones(nvars), as for not.
                r.value = ~(r.value ^ t.value) & all_ones(nvars);
                break;
        }
    }
    return r;
}

random_condition condition_generator::term(int depth) {
    random_condition r = factor(depth);
    int const more = depth > 0 ? pick(3) : 0;
    for (int k = 0; k < more; ++k) {
        random_condition f = factor(depth - 1);
        r.text += " " + spelling({"and", "AND", ".", "&"}) + " " + f.text;
        r.value &= f.value;
    }
    return r;
}

random_condition condition_generator::factor(int depth) {
    int const nvars = static_cast<int>(names.size());
    // At depth 0 only choices 4 to 9 remain: 0, 1, or a variable in four cases of six.
    int const choice = depth > 0 ? pick(10) : 4 + pick(6);
    if (choice < 2) {
        random_condition r = factor(depth - 1);
        r.text = spelling({"not", "NOT", "!", "~"}) + " " + r.text;
        r.value = ~r.value & all_ones(nvars);
        return r;
    }
    if (choice < 4) {
        random_condition r = expression(depth - 1);
        r.text = pick(2) ? "( " + r.text + " )" : "[ " + r.text + " ]";
        return r;
    }
    if (choice == 4) return {"0", Table()};
    if (choice == 5) return {"1", all_ones(nvars)};
    // Needs at least one name, or the range is empty.
    int const v = pick(nvars);
    return {names[v], var_table(v, nvars)};
}

}  // namespace truth
