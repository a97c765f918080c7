// Random condition texts over named variables, each with its truth table
// computed here, written with every spelling of the operators and
// following the grammar's precedence and left grouping.
#pragma once

#include <random>
#include <vector>

#include "truth_table.h"

namespace truth {

struct random_condition {
    String text;
    Table value;
};

// Conditions over the variables vars[0..n-1] (declared in that order,
// n <= max_vars).
class condition_generator {
public:
    condition_generator(unsigned seed, std::vector<String> vars)
        : rng(seed), names(std::move(vars)) {}
    random_condition next(int depth);

private:
    random_condition expression(int depth);
    random_condition term(int depth);
    random_condition factor(int depth);
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    String spelling(std::vector<char const*> const& forms) {
        return forms[pick(static_cast<int>(forms.size()))];
    }

    std::mt19937 rng;
    std::vector<String> names;
};

}  // namespace truth
