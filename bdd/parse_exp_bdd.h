// Parser of transition conditions into decision diagrams.
//
// One parse runs at a time: the generated grammar and the hand-written
// lexer reach the text, the manager and the results only through the
// global pexp_bdd_parser, which each new parser object takes over.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>

#include "Stringpp.h"
#include "bdd_handle.h"

class bddpp_manager;

class class_exp_bdd_parser {
public:
    explicit class_exp_bdd_parser(bddpp_manager* m);
    ~class_exp_bdd_parser();
    class_exp_bdd_parser(class_exp_bdd_parser const&) = delete;
    class_exp_bdd_parser& operator=(class_exp_bdd_parser const&) = delete;

    // 0 success, 1 syntax or semantic error, 2 parser stack exhausted. An
    // exception met on the way (a manager stopping at a limit, memory
    // running out) ends the parse and is thrown again once it is unwound.
    int parse(String const& text);
    // The parsed function; only after a successful parse.
    bdd bddexpression() const;
    int prio() const { return prio_value; }

    bddpp_manager* manager;
    // The text being parsed; the lexer has consumed it up to `consumed`.
    // An offset rather than a shrinking copy keeps a long text linear.
    String text_to_parse;
    std::size_t consumed = 0;
    String token_text;   // text of the token returned last
    int prio_value = 0;  // the priority prefix, 0 when there is none
    std::unique_ptr<bdd> parsed_bdd;
    // What an action or the lexer caught, for parse() to throw again.
    std::exception_ptr failure;
};

extern class_exp_bdd_parser* pexp_bdd_parser;

int exp_bddlex();
int exp_bddparse();
void exp_bdderror(char const* message);
