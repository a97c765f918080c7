// Expression syntax checker. Nested levels are kept as a count rather than
// by recursion, so deeply bracketed input cannot exhaust the stack.
#include "Stringexp.h"

#include <iostream>

#include "list_templates.h"
#include "string_token.h"

namespace {
enum State { kOperand = 1, kOperator = 2, kEndOfLevel = 3, kError = 4 };
}

void expressions_checker::add_operator(const String& op, int kind) {
    operators.push_back(op);
    operator_kinds.push_back(kind);
}

void expressions_checker::add_variable(const String& name) { variables.push_back(name); }

void expressions_checker::add_factor(const String& opener, const String& closer) {
    factor_openers.push_back(opener);
    factor_closers.push_back(closer);
}

int expressions_checker::operator_kind(const String& token) const {
    int at = item_where(operators, token);
    return at == 0 ? 0 : read_number(operator_kinds, at);
}

// The transition table; `opens` is set when the token starts a nested level.
int expressions_checker::next_state(int state, const String& token, int& depth, bool& opens) const {
    opens = false;
    bool blank = token.empty() || token == " ";
    if (state == kOperand) {
        if (blank) return kError;
        if (numbers_accepted || item_in(variables, token)) return kOperator;
        if (item_in(operators, token)) return operator_kind(token) == 1 ? kOperand : kError;
        if (item_in(factor_openers, token)) {
            ++depth;
            opens = true;
            return kOperand;
        }
        return kError;
    }
    if (blank) return kEndOfLevel;
    if (item_in(operators, token)) return operator_kind(token) == 2 ? kOperand : kError;
    if (item_in(factor_closers, token)) {
        --depth;
        return kEndOfLevel;
    }
    return kError;
}

int expressions_checker::check(const String& text) const {
    int position = 1, depth = 0, nesting = 0;
    bool error = false;
    std::size_t pos = 0;  // start of the text not yet read
    int state = kOperand;
    for (;;) {
        String token = next_token_at(text, ' ', pos);
        std::cerr << "tok=" << token;
        bool opens = false;
        state = next_state(state, token, depth, opens);
        position += static_cast<int>(token.size()) + 1;
        if (opens) {  // the opener's own state is written when its level ends
            ++nesting;
            state = kOperand;
            continue;
        }
        std::cerr << " state=" << state << '\n';
        if (state == kEndOfLevel) position -= static_cast<int>(token.size()) + 1;
        // A level has stopped: hand its outcome to the enclosing opener.
        while (state == kEndOfLevel || state == kError) {
            if (state == kError) error = true;
            if (nesting == 0) return (pos >= text.size() && !error && depth == 0) ? 0 : position;
            --nesting;
            state = error ? kError : kOperator;
            std::cerr << " state=" << state << '\n';
        }
    }
}

int Stringtype(const String&) { return 2; }
