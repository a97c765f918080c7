// Text of products and covers in a syntax given by the caller: the strings
// written between products, between literals, and around a negated
// variable. Literals come out in order-index order.
#include <functional>
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp_manager.h"

namespace {

// Writes one variable of a literal (its name, an array element, ...).
using variable_writer = std::function<String(long index)>;

}  // namespace

// Bdd_to_literals gives one entry per order index: 2 for an absent variable, 0 for a negated one,
// and otherwise a positive literal. With and_s " . ", not_s "!" and close_s "", the entries
// {1,2,0} print as "x0 . !x2", where each name is whatever variable writes.
static String product_text(bddpp_manager& m, char const* and_s, char const* not_s,
                           char const* close_s, bdd f, variable_writer const& variable) {
    // The constants are handled before any literal is read.
    if (m.Bdd_is_zero_tautologic(f)) return "0";
    if (m.Bdd_is_one_tautologic(f)) return "1";
    std::vector<int> literals;
    m.Bdd_to_literals(f, literals);
    String text;
    bool first = true;
    for (long i = 0; i < static_cast<long>(literals.size()); ++i) {
        if (literals[i] == 2) continue;
        if (!first) text += and_s;
        first = false;
        bool const negative = literals[i] == 0;
        if (negative) text += not_s;
        text += variable(i);
        if (negative) text += close_s;
    }
    return text;
}

// The text is charged to the manager's account as it grows: a cover of a
// million products makes a long one.
static String cover_text(bddpp_manager& m, char const* or_s, bdd f, int sop_method,
                         std::function<String(bdd const&)> const& product) {
    // An empty cover, or a failed one, prints as "0".
    std::vector<bdd> products;
    int const n = m.Bdd_sop(f, products, sop_method);
    if (n <= 0) return "0";
    bdd_charge charge(m);
    String text = product(products[0]);
    for (int k = 1; k < n; ++k) {
        m.Step();
        text += or_s;
        text += product(products[k]);
        // The charge is set to the text's current capacity plus one, so the manager's account
        // follows the buffer as it grows.
        charge.set_bytes(heap_block(text.capacity() + 1));
    }
    return text;
}

String bddpp_manager::Print_product_to_String_pref_suff(char const* and_s, char const* not_s,
                                                        char const* close_s, bdd f,
                                                        char const* prefix, char const* suffix) {
    // Each name is wrapped in prefix and suffix; for example, prefix "s." and suffix "" turn a
    // variable named a into "s.a".
    return product_text(*this, and_s, not_s, close_s, f,
                        [&](long i) { return String(prefix) + Name_var_by_index(i) + suffix; });
}

String bddpp_manager::Print_product_to_String(char const* and_s, char const* not_s,
                                              char const* close_s, bdd f) {
    return Print_product_to_String_pref_suff(and_s, not_s, close_s, f, "", "");
}

void bddpp_manager::Print_product(char const* and_s, char const* not_s, char const* close_s,
                                  std::ostream& out, bdd f) {
    out << Print_product_to_String(and_s, not_s, close_s, f);
}

void bddpp_manager::Print_product_pref_suff(char const* and_s, char const* not_s,
                                            char const* close_s, std::ostream& out, bdd f,
                                            char const* prefix, char const* suffix) {
    out << Print_product_to_String_pref_suff(and_s, not_s, close_s, f, prefix, suffix);
}

String bddpp_manager::Print_sop_to_String_pref_suff(char const* or_s, char const* and_s,
                                                    char const* not_s, char const* close_s, bdd f,
                                                    char const* prefix, char const* suffix,
                                                    int sop_method) {
    // Every product of the cover uses the same literal syntax, prefix and suffix.
    return cover_text(*this, or_s, f, sop_method, [&](bdd const& p) {
        return Print_product_to_String_pref_suff(and_s, not_s, close_s, p, prefix, suffix);
    });
}

String bddpp_manager::Print_sop_to_String(char const* or_s, char const* and_s, char const* not_s,
                                          char const* close_s, bdd f, int sop_method) {
    return Print_sop_to_String_pref_suff(or_s, and_s, not_s, close_s, f, "", "", sop_method);
}

void bddpp_manager::Print_sop(char const* or_s, char const* and_s, char const* not_s,
                              char const* close_s, std::ostream& out, bdd f, int sop_method) {
    out << Print_sop_to_String(or_s, and_s, not_s, close_s, f, sop_method);
}

void bddpp_manager::Print_sop_pref_suff(char const* or_s, char const* and_s, char const* not_s,
                                        char const* close_s, std::ostream& out, bdd f,
                                        char const* prefix, char const* suffix, int sop_method) {
    out << Print_sop_to_String_pref_suff(or_s, and_s, not_s, close_s, f, prefix, suffix,
                                         sop_method);
}

String bddpp_manager::Print_sop_to_ESTEREL_String(bdd f, int sop_method) {
    // The constants are caught first because the generic path would print them as "0" and "1", not
    // as tick words.
    if (Bdd_is_zero_tautologic(f)) return "not tick";
    if (Bdd_is_one_tautologic(f)) return "tick";
    return Print_sop_to_String(" or ", " and ", "not ", "", f, sop_method);
}

String bddpp_manager::Print_sop_to_VHDL_String(bdd f, int sop_method) {
    if (Bdd_is_zero_tautologic(f)) return "'0'";
    if (Bdd_is_one_tautologic(f)) return "'1'";
    // Products are separated by ") or (", so a cover with several products needs one outer pair of
    // parentheses: "a and b) or (c" becomes "(a and b) or (c)". A single product contains no
    // separator and stays bare.
    String const text = Print_sop_to_String(") or (", " and ", "not ", "", f, sop_method);
    return contains(text, ") or (") ? "(" + text + ")" : text;
}

static String array_product_text(bddpp_manager& m, char const* and_s, char const* not_s,
                                 char const* close_s, bdd f, String const& array_name) {
    return product_text(m, and_s, not_s, close_s, f, [&](long i) {
        // Order index i prints as an array element, e.g. array_name "v" and index 3 give "v[3]".
        return array_name + "[" + unslong2S(static_cast<uint32_t>(i)) + "]";
    });
}

void bddpp_manager::Print_cat_product(char const* and_s, char const* not_s, char const* close_s,
                                      std::ostream& out, bdd f, String const& array_name) {
    out << array_product_text(*this, and_s, not_s, close_s, f, array_name);
}

void bddpp_manager::Print_cat_sop(char const* or_s, char const* and_s, char const* not_s,
                                  char const* close_s, std::ostream& out, bdd f,
                                  String const& array_name, int sop_method) {
    out << cover_text(*this, or_s, f, sop_method, [&](bdd const& p) {
        return array_product_text(*this, and_s, not_s, close_s, p, array_name);
    });
}

// Literals print as integer codes looked up by order index and separated by commas. A positive
// literal prints its code c, or c + 2*offset when flag is set. A negated one prints c - offset
// when c > offset, otherwise c + offset. With offset 10: code 3 prints 3 (23 with flag) positive
// and 13 negated, while code 13 negated prints 3.
void bddpp_manager::Print_cat_product(std::ostream& out, bdd f, std::map<long, int>& codes,
                                      int offset, bool flag) {
    if (Bdd_is_zero_tautologic(f)) {
        out << "0";
        return;
    }
    if (Bdd_is_one_tautologic(f)) {
        out << "1";
        return;
    }
    std::vector<int> literals;
    Bdd_to_literals(f, literals);
    bool first = true;
    for (long i = 0; i < static_cast<long>(literals.size()); ++i) {
        if (literals[i] == 2) continue;
        if (!first) out << ",";
        first = false;
        auto const code = codes.find(i);
        if (code == codes.end()) {
            // The stream is flushed first so that the text already written appears before the
            // error message.
            out.flush();
            std::cerr << "****error:print_cat_product:" << i << " is not a valid index \n"
                      << std::flush;
            bdd_internal_error_exit();
        }
        int const c = code->second;
        if (literals[i] == 1)
            out << (flag ? c + 2 * offset : c);
        else
            out << (c > offset ? c - offset : c + offset);
    }
}

void Print_debug_bdd(std::ostream& out, bdd f) {
    // A null node, or one without a manager, prints nothing. Otherwise the node's own manager
    // prints the cover with " + ", " . " and "!" using method 0.
    if (f.node() == nullptr || f.node()->manager == nullptr) return;
    f.node()->manager->Print_sop(" + ", " . ", "!", "", out, f, 0);
}
