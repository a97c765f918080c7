// Semantic actions of the condition grammar and the parser object.
#include "parse_exp_bdd_actions.h"

#include <climits>
#include <cstdint>
#include <exception>
#include <iostream>

#include "bdd_diagnostics.h"
#include "bddpp.h"
#include "parse_exp_bdd.h"

class_exp_bdd_parser* pexp_bdd_parser = nullptr;

class_exp_bdd_parser::class_exp_bdd_parser(bddpp_manager* m) : manager(m) {
    pexp_bdd_parser = this;
}

class_exp_bdd_parser::~class_exp_bdd_parser() {
    // Nothing may reach a destroyed parser through the global.
    if (pexp_bdd_parser == this) pexp_bdd_parser = nullptr;
}

int class_exp_bdd_parser::parse(String const& text) {
    text_to_parse = text;
    consumed = 0;
    failure = nullptr;
    int const result = exp_bddparse();
    // Thrown only now, out of the generated parser, whose stack is released.
    if (failure) std::rethrow_exception(failure);
    return result;
}

bdd class_exp_bdd_parser::bddexpression() const { return parsed_bdd ? *parsed_bdd : bdd(); }

void exp_bdderror(char const* message) {
    // After a failure the parse only winds down: its errors are not the text's.
    if (pexp_bdd_parser && pexp_bdd_parser->failure) return;
    std::cerr << message << bdd_line_end;
}

namespace {

bddpp_manager& manager() { return *pexp_bdd_parser->manager; }

String const& token_text() { return pexp_bdd_parser->token_text; }

// A new handle on what make() gives; null when it throws (the manager
// stopped at a limit, or memory ran out), the exception kept for parse().
template <class Make>
bdd* made(Make make) {
    try {
        return new bdd(make());
    } catch (...) {
        pexp_bdd_parser->failure = std::current_exception();
        return nullptr;
    }
}

// Takes both operands over and frees them.
template <class Operation>
bdd* combine(bdd* f, bdd* g, Operation op) {
    bdd* r = made([&] { return op(*f, *g); });
    delete f;
    delete g;
    return r;
}

void reject_priority(String const& quoted_text) {
    std::cerr << "parsing error in expression: " << quoted_text
              << " is not a correct priority value ..." << bdd_line_end;
}

// Digits only, at least one, and a value that fits an int.
bool fits_int(String const& digits) {
    if (!checkuint(digits)) return false;
    int64_t v = 0;
    for (char c : digits) {
        v = 10 * v + (c - '0');
        if (v > INT_MAX) return false;
    }
    return true;
}

}  // namespace

void exp_bdd_accept(bdd* f) { pexp_bdd_parser->parsed_bdd.reset(f); }

bdd* exp_bdd_with_priority(int priority, bdd* f) {
    pexp_bdd_parser->prio_value = priority;
    return f;
}

void exp_bdd_reject_zero_priority() { reject_priority("\"0\""); }

bool exp_bdd_priority_value(int* value) {
    String const& t = token_text();
    if (t == "other" || t == "default") {
        *value = -1;
        return true;
    }
    if (checkuint(t)) {
        // A zero written with several digits, or a value beyond an int,
        // is no priority either: refused like "0".
        if (fits_int(t) && Stol(t) != 0) {
            *value = Stol(t);
            return true;
        }
        reject_priority("\"" + t + "\"");
        return false;
    }
    reject_priority("name \"" + t + "\"");
    return false;
}

bdd* exp_bdd_or(bdd* f, bdd* g) {
    return combine(f, g, [](bdd a, bdd b) { return manager().Bdd_or(a, b); });
}

bdd* exp_bdd_xor(bdd* f, bdd* g) {
    return combine(f, g, [](bdd a, bdd b) { return manager().Bdd_xor(a, b); });
}

bdd* exp_bdd_xnor(bdd* f, bdd* g) {
    return combine(f, g, [](bdd a, bdd b) { return manager().Bdd_xnor(a, b); });
}

bdd* exp_bdd_and(bdd* f, bdd* g) {
    return combine(f, g, [](bdd a, bdd b) { return manager().Bdd_and(a, b); });
}

bdd* exp_bdd_reduce(bdd* f, bdd* g) {
    return combine(f, g, [](bdd a, bdd b) { return manager().Bdd_reduce(a, b); });
}

bdd* exp_bdd_not(bdd* f) {
    bdd* r = made([f] { return manager().Bdd_not(*f); });
    delete f;
    return r;
}

bdd* exp_bdd_zero() {
    return made([] { return manager().Bdd_zero(); });
}

bdd* exp_bdd_one() {
    return made([] { return manager().Bdd_one(); });
}

bdd* exp_bdd_variable() {
    String const& name = token_text();
    if (manager().Index_var_by_name(name) == -1) {
        std::cerr << "parsing error in expression: name \"" << name << "\" not identificated ..."
                  << bdd_line_end;
        return nullptr;
    }
    return made([&name] { return manager().Bdd_var_by_name(name); });
}

void exp_bdd_release(bdd* f) { delete f; }
