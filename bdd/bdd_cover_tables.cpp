// Covers written as tables in the PLA manner (one row of 1, 0 and - per
// product), truth tables over given variables, and evaluation of a
// function under a partial assignment.
#include <cstdlib>
#include <iostream>
#include <vector>

#include "bddpp.h"

// Columns are only the variables present in f, in order index order. With numbers, each column is
// named by numbers[index]. The header is head, then each column as prefix+name+suffix plus a
// space, then the output column and head_end. Each product row writes 1, 0 or - per column, each
// followed by col_sep, then " 1". Row_sep goes between rows and end after the last. For example,
// columns a, b, c and product a.!c give "1-0 1" with an empty col_sep.
void bddpp_manager::PLA_print_table(std::ostream& out, bdd v, bdd f, String const& prefix,
                                    String const& suffix, String const& head,
                                    String const& head_end, String const& row_sep,
                                    String const& end, String const& col_sep, int sop_method,
                                    long const* numbers) {
    // A constant output has no order index to number: it keeps its name.
    bool const numbered_output = numbers && !Bdd_is_tautology(v);
    String const output = numbered_output ? long2S(static_cast<int32_t>(numbers[Bdd_if_index(v)]))
                                          : Name_var_by_bdd(v);
    std::vector<int> present(static_cast<std::size_t>(nb_bdd_vars), 0);
    Present_variables(f, present.data());
    std::vector<bdd> products;
    int const n = Bdd_sop(f, products, sop_method);
    // When stopping at limits, Stop_at_product_limit throws; otherwise the message is written and
    // the process ends.
    if (n >= Max_number_of_terms()) {
        Stop_at_product_limit();
        std::cerr << "internal error in void bdd_manager::PLA_print...(ostream &, bdd)"
                  << bdd_line_end << " product term number exceded limit" << bdd_line_end;
        bdd_internal_error_exit();
    }
    out << head;
    bool any_column = false;
    for (long i = 0; i < nb_bdd_vars; ++i) {
        if (!present[i]) continue;
        any_column = true;
        String const name =
            numbers ? long2S(static_cast<int32_t>(numbers[i])) : Name_var_by_index(i);
        out << prefix << name << suffix << " ";
    }
    out << prefix << output << suffix << head_end;
    // A function with no present variable is a constant: it gets a single 1 or 0 row.
    if (!any_column) {
        out << (Bdd_is_one_tautologic(f) ? "1" : "0") << end;
        return;
    }
    std::vector<int> literals;
    for (int k = 0; k < n; ++k) {
        Bdd_to_literals(products[k], literals);
        for (long i = 0; i < nb_bdd_vars; ++i) {
            if (!present[i]) continue;
            out << (literals[i] == 1 ? "1" : literals[i] == 0 ? "0" : "-") << col_sep;
        }
        out << " 1" << (k == n - 1 ? end : row_sep);
    }
}

void bddpp_manager::PLA_print_pref_suff(std::ostream& out, bdd v, bdd f, String const& prefix,
                                        String const& suffix, String const& head,
                                        String const& head_end, String const& row_sep,
                                        String const& end, String const& col_sep, int sop_method) {
    PLA_print_table(out, v, f, prefix, suffix, head, head_end, row_sep, end, col_sep, sop_method,
                    nullptr);
}

void bddpp_manager::PLA_print_pref_suff_with_renaming(std::ostream& out, bdd v, bdd f,
                                                      String const& prefix, String const& suffix,
                                                      String const& head, String const& head_end,
                                                      String const& row_sep, String const& end,
                                                      String const& col_sep, int sop_method,
                                                      long const* numbers) {
    PLA_print_table(out, v, f, prefix, suffix, head, head_end, row_sep, end, col_sep, sop_method,
                    numbers);
}

// Writes a BLIF ".names" block: names separated by spaces, one row per product, newline-ended.
void bddpp_manager::BLIF_print(std::ostream& out, bdd v, bdd f, int sop_method) {
    PLA_print_pref_suff(out, v, f, "", "", ".names  ", "\n", "\n", "\n", "", sop_method);
}

// The LEC form uses numbered columns, ":" after the header, "," between rows, ";" after the last
// row, and spaces between literals.
void bddpp_manager::LEC_print(std::ostream& out, long const* numbers, bdd v, bdd f,
                              int sop_method) {
    PLA_print_pref_suff_with_renaming(out, v, f, "", "", "", ":\n", ",\n", ";\n", " ", sop_method,
                                      numbers);
}

namespace {

// 2^n entries can be enumerated only for 0 <= n <= 30.
bool Enumerable(int n, char const* operation) {
    if (n >= 0 && n <= 30) return true;
    std::cerr << "In bddpp_manager::" << operation << "(): number of variables (" << n
              << ") too big! avorted ..." << bdd_line_end;
    return false;
}

}  // namespace

// out needs 2^n chars. Entry i restricts f by minterm i, where bit j of i sets vars[j]. For f = a
// with vars {a, b}, out is "0101". '?' means f still depends on other variables. An n that is out
// of range writes nothing.
void bddpp_manager::Truth_table(bdd f, int n, bdd const* vars, char* out) {
    if (!Enumerable(n, "Truth_table")) return;
    for (int i = 0; i < (1 << n); ++i) {
        bdd r = Bdd_reduce(f, Minterm(i, n, vars));
        out[i] = Bdd_is_one_tautologic(r) ? '1' : Bdd_is_zero_tautologic(r) ? '0' : '?';
    }
}

void bddpp_manager::Bdd_truth_table(bdd f, int n, bdd const* vars, bdd* out) {
    if (!Enumerable(n, "Bdd_truth_table")) return;
    for (int i = 0; i < (1 << n); ++i) out[i] = Bdd_reduce(f, Minterm(i, n, vars));
}

// Literal 1 means true and 0 means false; any other value leaves the variable free.
bdd bddpp_manager::Bdd_eval(bdd f, std::vector<int> const& literals) {
    return Bdd_reduce(f, Literals_to_bdd(literals));
}

// Walks down while each variable met is assigned; a value other than 1 takes the else edge. At the
// first free variable, both branches are evaluated recursively, and the result is 2 unless they
// agree. For example, a.b with {1, 2} gives 1 and 0 under b, so 2. A handle without a node ends
// the process.
int bddpp_manager::Bdd_eval_for_literal(bdd f, std::vector<int> const& literals) {
    bdd g = f;
    for (;;) {
        if (g.node() && g.node()->is_terminal()) return g.link_type() == 1 ? 1 : 0;
        long const index = g.node() ? g.node()->var_index() : -3;
        if (index < 0 || index >= nb_bdd_vars) {
            std::cerr << "error in bddpp_manager::Bdd_eval(): unknown bdd type ..." << bdd_line_end;
            bdd_internal_error_exit();
        }
        int const value = index < static_cast<long>(literals.size()) ? literals[index] : 2;
        if (value == 2) break;
        g = value == 1 ? Bdd_then(g) : Bdd_else(g);
    }
    int const t = Bdd_eval_for_literal(Bdd_then(g), literals);
    int const e = Bdd_eval_for_literal(Bdd_else(g), literals);
    return t == e ? t : 2;
}
