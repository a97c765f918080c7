/* Grammar of transition conditions: an optional priority "<" value ">"
 * before a boolean expression. NOT binds tightest, then AND; OR, XOR and
 * XNOR share the lowest level; every binary operator groups from the left.
 *
 * The start rule accepts as soon as a complete expression is followed by a
 * token that cannot continue it, so the rest of the text is never read
 * ("a b" gives a). Every action is one call of parse_exp_bdd_actions.h.
 * An action that gives no handle ends the parse: the name was not known,
 * or the manager stopped at one of its limits (the parser object keeps
 * that exception and throws it again once the stack is released).
 */

%define api.prefix {exp_bdd}
%define parse.error verbose

%code requires {
class bdd;
}

%code {
#include "parse_exp_bdd.h"
#include "parse_exp_bdd_actions.h"
}

%union {
    bdd* function;  /* owned by the parse stack */
    int value;
}

%token TOKEN_END 0 "$end"
%token TOKEN_OR 258
%token TOKEN_AND 259
%token TOKEN_XOR 260
%token TOKEN_XNOR 261
%token TOKEN_IMPL 262
%token TOKEN_FNOT 263
%token TOKEN_NOT 264
%token TOKEN_PAR_OUVRANTE 265
%token TOKEN_PAR_FERMANTE 266
%token TOKEN_INF 267
%token TOKEN_SUP 268
%token TOKEN_STRING 269
%token TOKEN_ZERO 270
%token TOKEN_ONE 271

%type <function> bdd_expression_gen bdd_expression bdd_terme bdd_facteur bdd_variable
%type <value> priorite valeur

/* Handles still on the stack when a parse stops are released here. */
%destructor { exp_bdd_release($$); } <function>

%start bdd_final

%%

bdd_final
    : bdd_expression_gen                        { exp_bdd_accept($1); YYACCEPT; }
    ;

bdd_expression_gen
    : priorite bdd_expression                   { $$ = exp_bdd_with_priority($1, $2); }
    ;

priorite
    : %empty                                    { $$ = 0; }
    | TOKEN_INF valeur TOKEN_SUP                { $$ = $2; }
    ;

valeur
    : TOKEN_ZERO                                { exp_bdd_reject_zero_priority(); YYABORT; }
    | TOKEN_ONE                                 { $$ = 1; }
    | TOKEN_STRING                              { if (!exp_bdd_priority_value(&$$)) YYABORT; }
    ;

bdd_expression
    : bdd_expression TOKEN_OR bdd_terme         { $$ = exp_bdd_or($1, $3); if (!$$) YYABORT; }
    | bdd_expression TOKEN_XOR bdd_terme        { $$ = exp_bdd_xor($1, $3); if (!$$) YYABORT; }
    | bdd_expression TOKEN_XNOR bdd_terme       { $$ = exp_bdd_xnor($1, $3); if (!$$) YYABORT; }
    | bdd_terme                                 { $$ = $1; }
    ;

bdd_terme
    : bdd_terme TOKEN_AND bdd_facteur           { $$ = exp_bdd_and($1, $3); if (!$$) YYABORT; }
    | bdd_facteur TOKEN_IMPL bdd_facteur        { $$ = exp_bdd_reduce($1, $3); if (!$$) YYABORT; }
    | bdd_facteur                               { $$ = $1; }
    ;

bdd_facteur
    : TOKEN_PAR_OUVRANTE bdd_expression TOKEN_PAR_FERMANTE  { $$ = $2; }
    | TOKEN_NOT bdd_facteur                     { $$ = exp_bdd_not($2); if (!$$) YYABORT; }
    | bdd_variable                              { $$ = $1; }
    | TOKEN_ZERO                                { $$ = exp_bdd_zero(); if (!$$) YYABORT; }
    | TOKEN_ONE                                 { $$ = exp_bdd_one(); if (!$$) YYABORT; }
    ;

bdd_variable
    : TOKEN_STRING                              { $$ = exp_bdd_variable(); if (!$$) YYABORT; }
    ;

%%
