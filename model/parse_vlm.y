/* Grammar of the model file. It accepts the current layout and three older
 * ones (before 3.6.0: no "Pre:"; before 1.3.0: neither "Pre:" nor "Action:";
 * V0: only inputs, outputs, locals and runs). Each action is one call that
 * writes the rule's trace line, then builds its value.
 *
 * The C skeleton is compiled as C++. bison's default LALR tables and default
 * reductions are kept: the rules that read a token's text are reduced before
 * the next token is read, and the trace lines and the skipped characters
 * land in the trace file in the order this automaton gives them. */

%define api.prefix {vlm}
%define api.pure full
%define parse.error verbose

%code requires {
#include "parse_vlm_values.h"
}

%code {
#include "chart_kinds.h"
#include "parse_vlm_actions.h"
}

%union {
  int integer;
  double real;
  String* text;
  vlm_texts* texts;
  vlm_declaration_variables* variable;
  vlm_variables* variables;
  vlm_declaration_progs* prog;
  vlm_progs* progs;
  vlm_declaration_functions* function;
  vlm_functions* functions;
  vlm_declaration_constants* constant;
  vlm_constants* constants;
  vlm_declaration_pres* pre;
  vlm_pres* pres;
  vlm_tpen_etat* state;
  vlm_states* states;
  vlm_run_instance* run;
  vlm_tpen_transition* transition;
  vlm_transitions* transitions;
  vlm_ints* integers;
  vlm_doubles* reals;
}

%token END 0 "$end"
%token BASIC_MODEL 258 PAR_AUTOMATA_MODEL 259 LIGHT_ESTEREL_MODEL 260 SYNCCHARTS_MODEL 261
%token N_S 262 F_S 263 DEUX_POINTS 264 VIRGULE 265 POINT_VIRGULE 266
%token NAME 267 TYPE 268 INPUT 269 SENSOR 270 OUTPUT 271 LOCAL 272 PRE 273 VARIABLE 274
%token RUN 275 FUNCTION 276 CONSTANT 277 ACTION 278 STAR 279 TRANSITION 280
%token ENCAPSULATION 281 TO 282 FROM 283 BY 284 SLASH 285
%token PAR_OUVRANTE 286 PAR_FERMANTE 287 NUMBER 288 DNUMBER 289 WORD 290 STRING 291

%type <integer> modele type_etat ident action_associe
%type <real> coord xpos_etat ypos_etat
%type <text> nom_module mot identword typeinoutput chaine nom_etat chaine_condition_recep
%type <texts> def_types liste_types def_actions liste_actions liste_mots
%type <variable> inoutput
%type <variables> def_inputs def_sensors def_outputs def_locals def_variables liste_inoutput
%type <prog> run_entite
%type <progs> def_runs liste_runs
%type <function> function_entite
%type <functions> def_functions liste_functions
%type <constant> constant_entite
%type <constants> def_constants liste_constants
%type <pre> pre_entite
%type <pres> def_pres liste_pres
%type <state> star
%type <states> liste_stars
%type <run> instance_run
%type <transition> transition
%type <transitions> liste_transitions
%type <integers> l_actions_associes
%type <reals> liste_points

/* A syntax error or an exhausted stack frees what the stack still holds. */
%destructor { delete $$; } <*>
%destructor { } <integer> <real>

%start synccharts

%%

synccharts
  : entete corps { vlm_finish_chart(1, 1, "synccharts cree"); }
  ;

entete
  : NAME nom_module DEUX_POINTS modele POINT_VIRGULE
    def_types def_inputs def_sensors def_outputs def_locals def_variables
    def_runs def_functions def_constants def_pres def_actions
      { vlm_create_chart(2, 1, "entete et table bdd cree", $2, $4,
                       $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16); }
  | NAME nom_module DEUX_POINTS modele POINT_VIRGULE
    def_types def_inputs def_sensors def_outputs def_locals def_variables
    def_runs def_functions def_constants def_actions
      { vlm_create_chart(2, 2, "entete et table bdd cree version anterieur a 3.6.0", $2, $4,
                       $6, $7, $8, $9, $10, $11, $12, $13, $14, nullptr, $15); }
  | NAME nom_module DEUX_POINTS modele POINT_VIRGULE
    def_types def_inputs def_sensors def_outputs def_locals def_variables
    def_runs def_functions def_constants
      { vlm_create_chart_without_actions(2, 3, "entete et table bdd cree syntaxe anterieure a 1.3.0",
                                    $2, $4, $6, $7, $8, $9, $10, $11, $12, $13, $14); }
  | NAME nom_module DEUX_POINTS modele POINT_VIRGULE
    def_inputs def_outputs def_locals def_runs
      { vlm_create_chart(2, 4, "entete et table bdd cree syntaxe V0", $2, $4,
                       nullptr, $6, nullptr, $7, $8, nullptr, $9,
                       nullptr, nullptr, nullptr, nullptr); }
  ;

nom_module
  : mot
  ;

modele
  : NUMBER              { $$ = vlm_modele_number(3, 1); }
  | BASIC_MODEL         { $$ = vlm_modele_keyword(velmor::model_basic_automaton, 3, 2); }
  | PAR_AUTOMATA_MODEL  { $$ = vlm_modele_keyword(velmor::model_parallel_automata, 3, 3); }
  | LIGHT_ESTEREL_MODEL { $$ = vlm_modele_keyword(velmor::model_light_esterel, 3, 4); }
  | SYNCCHARTS_MODEL    { $$ = vlm_modele_keyword(velmor::model_synccharts, 3, 5); }
  ;

def_types
  : TYPE liste_types POINT_VIRGULE { $$ = vlm_section($2, 4, 1, "definition de la liste des types"); }
  ;

def_inputs
  : INPUT liste_inoutput POINT_VIRGULE { $$ = vlm_section($2, 4, 1, "definition de la liste des inputs"); }
  ;

liste_inoutput
  : %empty                           { $$ = vlm_empty_list<vlm_variables>(5, 1, "liste inoutput vide"); }
  | inoutput                         { $$ = vlm_list_of_one<vlm_variables>($1, 5, 2, "liste inoutput vide"); }
  | liste_inoutput VIRGULE inoutput  { $$ = vlm_list_append($1, $3, 5, 3, "ajoute inoutput liste"); }
  ;

inoutput
  : identword DEUX_POINTS typeinoutput { $$ = vlm_inoutput($1, $3, 6, 1, "input/output bool"); }
  ;

liste_types
  : %empty                   { $$ = vlm_empty_list<vlm_texts>(5, 1, "liste types vide"); }
  | mot                      { $$ = vlm_list_of_one<vlm_texts>($1, 5, 2, "liste types a un element"); }
  | liste_types VIRGULE mot  { $$ = vlm_list_append($1, $3, 5, 3, "ajoute type liste"); }
  ;

identword
  : mot
  ;

typeinoutput
  : mot
  | %empty { $$ = vlm_empty_text(); }
  ;

mot
  : WORD { $$ = vlm_mot(7, 1); }
  ;

def_sensors
  : SENSOR liste_inoutput POINT_VIRGULE { $$ = vlm_section($2, 8, 1, "definition de la liste des sensors"); }
  ;

def_outputs
  : OUTPUT liste_inoutput POINT_VIRGULE { $$ = vlm_section($2, 8, 1, "definition de la liste des outputs"); }
  ;

def_locals
  : LOCAL liste_inoutput POINT_VIRGULE { $$ = vlm_section($2, 8, 1, "definition de la liste des outputs"); }
  ;

def_variables
  : VARIABLE liste_inoutput POINT_VIRGULE { $$ = vlm_section($2, 8, 1, "definition de la liste des variables"); }
  ;

def_runs
  : RUN liste_runs POINT_VIRGULE { $$ = vlm_section($2, 9, 1, "definition de la liste des runs"); }
  ;

liste_runs
  : %empty                        { $$ = vlm_empty_list<vlm_progs>(5, 1, "liste run vide"); }
  | run_entite                    { $$ = vlm_list_of_one<vlm_progs>($1, 5, 2, "liste run a un element"); }
  | liste_runs VIRGULE run_entite { $$ = vlm_list_append($1, $3, 5, 3, "ajoute run liste"); }
  ;

run_entite
  : chaine DEUX_POINTS mot
      { $$ = vlm_run_full_path($1, $3, 6, 1, "creation d'un run (syntaxe desuette)"); }
  | chaine DEUX_POINTS mot DEUX_POINTS mot
      { $$ = vlm_run($1, $3, $5, nullptr, nullptr, nullptr, 6, 2, "creation d'un run (syntaxe desuette)"); }
  | chaine DEUX_POINTS mot DEUX_POINTS mot DEUX_POINTS def_inputs def_sensors def_outputs
      { $$ = vlm_run($1, $3, $5, $7, $8, $9, 6, 2, "creation d'un run"); }
  ;

def_functions
  : FUNCTION liste_functions POINT_VIRGULE { $$ = vlm_section($2, 9, 1, "definition de la liste des fonctions"); }
  ;

liste_functions
  : %empty                                  { $$ = vlm_empty_list<vlm_functions>(5, 1, "liste fonction vide"); }
  | function_entite                         { $$ = vlm_list_of_one<vlm_functions>($1, 5, 2, "liste fonction a un element"); }
  | liste_functions VIRGULE function_entite { $$ = vlm_list_append($1, $3, 5, 3, "ajoute run liste"); }
  ;

function_entite
  : mot mot PAR_OUVRANTE liste_mots PAR_FERMANTE { $$ = vlm_function($1, $2, $4, 6, 1, "creation d'une fonction"); }
  ;

def_constants
  : CONSTANT liste_constants POINT_VIRGULE { $$ = vlm_section($2, 9, 1, "definition de la liste des constantes"); }
  ;

liste_constants
  : %empty                                  { $$ = vlm_empty_list<vlm_constants>(5, 1, "liste constante vide"); }
  | constant_entite                         { $$ = vlm_list_of_one<vlm_constants>($1, 5, 2, "liste constante a un element"); }
  | liste_constants VIRGULE constant_entite { $$ = vlm_list_append($1, $3, 5, 3, "ajoute constante liste"); }
  ;

constant_entite
  : mot mot chaine { $$ = vlm_constant($1, $2, $3, 6, 1, "creation d'une constante nommee"); }
  | mot chaine     { $$ = vlm_constant($1, nullptr, $2, 6, 2, "creation d'une constante"); }
  ;

def_pres
  : PRE liste_pres POINT_VIRGULE { $$ = vlm_section($2, 9, 1, "definition de la liste des pres"); }
  ;

liste_pres
  : %empty                       { $$ = vlm_empty_list<vlm_pres>(5, 1, "liste pres vide"); }
  | pre_entite                   { $$ = vlm_list_of_one<vlm_pres>($1, 5, 2, "liste pres a un element"); }
  | liste_pres VIRGULE pre_entite { $$ = vlm_list_append($1, $3, 5, 3, "ajoute pre liste"); }
  ;

pre_entite
  : mot mot mot { $$ = vlm_pre($1, $2, $3, 6, 1, "creation d'un pre"); }
  ;

def_actions
  : ACTION liste_actions POINT_VIRGULE { $$ = vlm_section($2, 7, 1, "definition de la liste des actions"); }
  ;

liste_actions
  : %empty                       { $$ = vlm_empty_list<vlm_texts>(8, 1, "liste action vide"); }
  | chaine                       { $$ = vlm_list_of_one<vlm_texts>($1, 8, 2, "liste action a un element"); }
  | liste_actions VIRGULE chaine { $$ = vlm_list_append($1, $3, 8, 3, "ajoute action liste"); }
  ;

liste_mots
  : %empty                  { $$ = vlm_empty_list<vlm_texts>(9, 1, "liste mots vide"); }
  | mot                     { $$ = vlm_list_of_one<vlm_texts>($1, 9, 2, "liste mots a un element"); }
  | liste_mots VIRGULE mot  { $$ = vlm_list_append($1, $3, 9, 3, "ajoute mot liste"); }
  ;

chaine
  : STRING { $$ = vlm_chaine(10, 1); }
  ;

corps
  : def_stars def_transitions { vlm_trace(11, 1, "corps cree"); }
  | flag_encapsulation        { vlm_trace(11, 2, "mode encapsulation"); }
  ;

def_stars
  : STAR liste_stars POINT_VIRGULE { vlm_install_states($2, 12, 1, "definition table etat"); }
  ;

liste_stars
  : %empty                  { $$ = vlm_empty_list<vlm_states>(13, 1, "generation liste vide"); }
  | star                    { $$ = vlm_list_of_one<vlm_states>($1, 13, 2, "generation liste a un etat"); }
  | liste_stars VIRGULE star { $$ = vlm_list_append($1, $3, 13, 3, "ajoute etat liste"); }
  ;

star
  : type_etat nom_etat xpos_etat ypos_etat DEUX_POINTS instance_run DEUX_POINTS l_actions_associes
      { $$ = vlm_star($1, $2, $3, $4, $6, $8, 14, 1, "genere etat"); }
  | type_etat nom_etat xpos_etat ypos_etat
      { $$ = vlm_star($1, $2, $3, $4, nullptr, nullptr, 14, 2, "genere etat"); }
  ;

xpos_etat
  : coord { $$ = vlm_position($1, 15, 1); }
  ;

ypos_etat
  : coord { $$ = vlm_position($1, 16, 1); }
  ;

type_etat
  : N_S { $$ = vlm_type_etat(velmor::state_normal, 17, 2, "etat de type Normal Star"); }
  | F_S { $$ = vlm_type_etat(velmor::state_final, 17, 3, "etat de type Final Star"); }
  ;

nom_etat
  : chaine { $$ = vlm_nom_etat($1, 18, 1, "nom etat detecte"); }
  ;

instance_run
  : ident        { $$ = vlm_instance_run($1, nullptr, 19, 1, "ident run"); }
  | ident chaine { $$ = vlm_instance_run($1, $2, 19, 2, "ident run avec renommage"); }
  ;

l_actions_associes
  : %empty                            { $$ = vlm_empty_list<vlm_ints>(21, 1, "generation liste vide d'actions associee"); }
  | l_actions_associes action_associe { $$ = vlm_list_append_value($1, $2, 21, 2, "ajoute action liste (actions associees)"); }
  ;

action_associe
  : ident { $$ = vlm_action_associe($1, 22, 1, "reconnaissance action associee"); }
  ;

def_transitions
  : TRANSITION liste_transitions POINT_VIRGULE { vlm_install_transitions($2, 24, 1, "definition table transition"); }
  ;

liste_transitions
  : %empty                              { $$ = vlm_empty_list<vlm_transitions>(25, 1, "generation liste de transition vide"); }
  | transition                          { $$ = vlm_list_of_one<vlm_transitions>($1, 25, 2, "ajoute transition liste"); }
  | liste_transitions VIRGULE transition { $$ = vlm_list_append($1, $3, 25, 3, "ajoute transition liste"); }
  ;

transition
  : FROM ident TO ident TYPE ident BY liste_points DEUX_POINTS coord coord ident chaine_condition_recep SLASH l_actions_associes
      { $$ = vlm_transition($2, $4, $6, $8, $10, $11, $12, $13, $15, 26, 1, "genere transition avec receptivite"); }
  | FROM ident TO ident BY liste_points DEUX_POINTS coord coord ident chaine_condition_recep SLASH l_actions_associes
      { $$ = vlm_transition($2, $4, 0, $6, $8, $9, $10, $11, $13, 26, 2, "genere transition avec receptivite"); }
  | FROM ident TO ident TYPE ident BY liste_points DEUX_POINTS coord coord chaine_condition_recep SLASH l_actions_associes
      { $$ = vlm_transition($2, $4, $6, $8, $10, $11, 0, $12, $14, 26, 3, "genere transition avec receptivite (compatibilite)"); }
  | FROM ident TO ident BY liste_points DEUX_POINTS coord coord chaine_condition_recep SLASH l_actions_associes
      { $$ = vlm_transition($2, $4, 0, $6, $8, $9, 0, $10, $12, 26, 4, "genere transition avec receptivite (compatibilite)"); }
  ;

ident
  : NUMBER { $$ = vlm_ident(28, 1); }
  ;

chaine_condition_recep
  : STRING { $$ = vlm_chaine(29, 1); }
  ;

liste_points
  : %empty                            { $$ = vlm_empty_list<vlm_doubles>(30, 1, "liste vide"); }
  | liste_points coord VIRGULE coord  { $$ = vlm_add_point($1, $2, $4, 30, 2, "ajout point liste points"); }
  ;

coord
  : NUMBER  { $$ = vlm_coord_integer(31, 1); }
  | DNUMBER { $$ = vlm_coord_decimal(31, 2); }
  ;

flag_encapsulation
  : ENCAPSULATION POINT_VIRGULE { vlm_encapsulation(32, 1, "mode encapsulation"); }
  ;

%%
