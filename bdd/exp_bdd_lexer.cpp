// Lexer of transition conditions: words cut at blanks, classified by an
// exact, case-sensitive table.
#include <cstring>
#include <exception>

#include "parse_exp_bdd.h"
#include "parse_exp_bdd.tab.h"
#include "string_token.h"

namespace {

struct keyword {
    char const* text;
    int token;
};

// First match wins; any other word is a name.
keyword const keywords[] = {
    {"(", TOKEN_PAR_OUVRANTE}, {"[", TOKEN_PAR_OUVRANTE}, {")", TOKEN_PAR_FERMANTE},
    {"]", TOKEN_PAR_FERMANTE}, {"<", TOKEN_INF},          {">", TOKEN_SUP},
    {"and", TOKEN_AND},        {"AND", TOKEN_AND},        {".", TOKEN_AND},
    {"&", TOKEN_AND},          {"or", TOKEN_OR},          {"OR", TOKEN_OR},
    {"+", TOKEN_OR},           {"|", TOKEN_OR},           {"not", TOKEN_NOT},
    {"NOT", TOKEN_NOT},        {"!", TOKEN_NOT},          {"~", TOKEN_NOT},
    {"xor", TOKEN_XOR},        {"XOR", TOKEN_XOR},        {"xnor", TOKEN_XNOR},
    {"XNOR", TOKEN_XNOR},      {"0", TOKEN_ZERO},         {"1", TOKEN_ONE},
};

}  // namespace

int exp_bddlex() {
    class_exp_bdd_parser& p = *pexp_bdd_parser;
    try {
        p.token_text = next_token_at(p.text_to_parse, ' ', p.consumed);
    } catch (...) {
        // The end of the input winds the parse down; parse() throws again.
        p.failure = std::current_exception();
        return 0;
    }
    if (p.token_text.empty()) return 0;
    for (keyword const& k : keywords)
        if (p.token_text == k.text) return k.token;
    return TOKEN_STRING;
}
