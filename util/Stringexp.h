// Syntax checker for token sequences of operands, prefix and infix
// operators and bracketed sub-expressions, all registered beforehand.
// It traces every token it reads on stderr ("tok=<token> state=<n>").
#pragma once

#include <list>

#include "Stringpp.h"

class expressions_checker {
public:
    expressions_checker() = default;

    // From now on any token but "" and " " is an operand where one is expected.
    void accept_numbers() { numbers_accepted = 1; }
    // kind 1: prefix, 2: infix. The first registration of a text gives its kind.
    void add_operator(const String& op, int kind);
    void add_variable(const String& name);
    void add_factor(const String& opener, const String& closer);

    // 0 when `text` is one well-formed expression; otherwise 1 plus, for every
    // token read up to and including the bad one, its length plus 1.
    // Closers end the innermost level whatever opener began it.
    int check(const String& text) const;

private:
    int next_state(int state, const String& token, int& depth, bool& opens) const;
    int operator_kind(const String& token) const;  // 0 when not an operator

    int numbers_accepted = 0;
    std::list<int> operator_kinds;
    std::list<String> operators;
    std::list<String> factor_openers;
    std::list<String> factor_closers;
    std::list<String> variables;
};

// Kind of a text for the checker; every text is 2.
int Stringtype(const String& s);
