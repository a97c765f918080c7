// The grammar: its trace lines, its syntax error messages and the forms it
// accepts, read from texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelfile_helpers.h"
#include "parse_vlm_parser.h"

namespace {

// Checking the sizes first keeps the subtraction in compare from going below zero.
bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Every line, the last one included, ends in '\n', which is how the reader writes its trace.
std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

// The expected trace of the header sections of complete_file(). For each section there is a line
// for its empty list, then the line that defines it, in section order. The last line marks the end
// of the header.
const std::vector<std::string> trace_start = {"7 --> m",
                                              "3,5 --> synccharts_model:",
                                              "5 --> liste types vide",
                                              "4 --> definition de la liste des types",
                                              "5 --> liste inoutput vide",
                                              "4 --> definition de la liste des inputs",
                                              "5 --> liste inoutput vide",
                                              "8 --> definition de la liste des sensors",
                                              "5 --> liste inoutput vide",
                                              "8 --> definition de la liste des outputs",
                                              "5 --> liste inoutput vide",
                                              "8 --> definition de la liste des outputs",
                                              "5 --> liste inoutput vide",
                                              "8 --> definition de la liste des variables",
                                              "5 --> liste run vide",
                                              "9 --> definition de la liste des runs",
                                              "5 --> liste fonction vide",
                                              "9 --> definition de la liste des fonctions",
                                              "5 --> liste constante vide",
                                              "9 --> definition de la liste des constantes",
                                              "5 --> liste pres vide",
                                              "9 --> definition de la liste des pres",
                                              "8 --> liste action vide",
                                              "7 --> definition de la liste des actions",
                                              "2 --> entete et table bdd cree"};
// The expected trace of a chart body with no transitions.
const std::vector<std::string> trace_end = {
    "12 --> definition table etat", "25 --> generation liste de transition vide",
    "24 --> definition table transition", "11 --> corps cree", "1 --> synccharts cree"};

TEST(VlmGrammar, TraceOfAnEmptyChart) {
    std::vector<std::string> expected = trace_start;
    expected.push_back("13 --> generation liste vide");
    expected.insert(expected.end(), trace_end.begin(), trace_end.end());
    // 25 header lines plus 1 empty-state-list line plus 5 body lines make 31. This catches any
    // change in the length of either shared list.
    ASSERT_EQ(expected.size(), 31u);
    Reading l = read_chart(complete_file());
    ASSERT_TRUE(l.chart);
    EXPECT_EQ(l.trace, lines(expected));
    EXPECT_EQ(l.err, "");
    EXPECT_EQ(l.chart->modele, 3);
    EXPECT_EQ(l.chart->nom_module, "m");
}

// The x written as 1 and the y written as 2.5 take different rule lines: 31 then 15 for the
// integer, 31,2 then 16 for the decimal. The single state replaces the "13 --> generation liste
// vide" line with "13,2".
TEST(VlmGrammar, TraceOfAOneStateChart) {
    std::vector<std::string> expected = trace_start;
    for (const char* s :
         {"17,2 --> etat de type Normal Star", "10 --> \"A\"", "18 --> nom etat detecte",
          "31 --> 1", "15 --> 1", "31,2 --> 2.5", "16 --> 2.5", "28 --> -1", "19 --> ident run",
          "21 --> generation liste vide d'actions associee", "14 --> genere etat",
          "13,2 --> generation liste a un etat"})
        expected.push_back(s);
    expected.insert(expected.end(), trace_end.begin(), trace_end.end());
    // The run field -1 gives the "28 --> -1" and "ident run" trace lines, and the empty list after
    // the second ':' gives the empty-action line.
    Reading l = read_chart(complete_file("synccharts_model:", "NS: \"A\" 1 2.5 : -1 :  \n"));
    ASSERT_TRUE(l.chart);
    EXPECT_EQ(l.trace, lines(expected));
    ASSERT_EQ(l.chart->nbr_etats(), 1);
    EXPECT_EQ(l.chart->table_etats[0].mon_nom(), "A");
    EXPECT_EQ(l.chart->table_etats[0].ma_posy(), 2.5);
}

TEST(VlmGrammar, SyntaxErrorMessages) {
    // A complete header with every section empty, to which each case adds a faulty body.
    const std::string sections =
        "Name: m : 2;\nType:;\nInput:;\nSensor:;\nOutput:;\nLocal:;\nVariable:;\nRun:;\n"
        "Function:;\nConstant:;\nPre:;\nAction:;\n";
    struct Case {
        std::string text;
        const char* message;
    };
    // Each case pairs a text with the exact message the parser must print. A trailing comma must
    // be followed by another transition. Text after the final ';' is refused. Encapsulation and
    // Star do not both fit in one file.
    const std::vector<Case> cases = {
        {"", "syntax error, unexpected $end, expecting NAME"},
        {"Name: 123 : synccharts_model:;", "syntax error, unexpected NUMBER, expecting WORD"},
        {"Name: m : synccharts_model:;", "syntax error, unexpected $end, expecting TYPE or INPUT"},
        {sections, "syntax error, unexpected $end, expecting STAR or ENCAPSULATION"},
        {sections + "Star: NS: \"A\" 1 ;",
         "syntax error, unexpected POINT_VIRGULE, expecting NUMBER or DNUMBER"},
        {"Name: m : 2; Type: a b ;",
         "syntax error, unexpected WORD, expecting VIRGULE or POINT_VIRGULE"},
        {sections + "Star: ; Transition: From: -1 To: -1 By: : 0 0 \"\" / ,;",
         "syntax error, unexpected POINT_VIRGULE, expecting FROM"},
        {sections + "Star: ; Transition: ; ;",
         "syntax error, unexpected POINT_VIRGULE, expecting $end"},
        {sections + "Encapsulation: ; Star:", "syntax error, unexpected STAR, expecting $end"},
        // A rejected file gets no repair warnings of the load check.
        {sections + "Star: NS: \"A\" 0 0 : 4 : 7 ; Transition: ; ;",
         "syntax error, unexpected POINT_VIRGULE, expecting $end"},
    };
    // SCOPED_TRACE labels each failure with the text that caused it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reading l = read_chart(c.text);
        EXPECT_FALSE(l.chart);
        // err must be exactly the message and a newline, so no other output may come before or
        // after it.
        EXPECT_EQ(l.err, std::string(c.message) + "\n");
    }
}

TEST(VlmGrammar, TraceStopsAtTheLastItemBeforeTheError) {
    // The second state's x is the word "x" where a number is expected, so the parse fails inside
    // state B.
    Reading l = read_chart(complete_file("synccharts_model:", "NS: \"A\" 1 2 , NS: \"B\" x"));
    EXPECT_FALSE(l.chart);
    EXPECT_NE(
        l.trace.find("13,2 --> generation liste a un etat\n17,2 --> etat de type Normal Star\n"
                     "10 --> \"B\"\n18 --> nom etat detecte\n"),
        std::string::npos);
    // The trace must end with the last item reduced before the error, with nothing written for the
    // rejected token.
    EXPECT_TRUE(ends_with(l.trace, "10 --> \"B\"\n18 --> nom etat detecte\n")) << l.trace;
}

TEST(VlmGrammar, ModelNumbersAndKeywords) {
    // The keywords give 0 to 3 in their listed order. A written number gives 2 → 3 and 1 → 2, but
    // 0 → 0 and -1 → -1.
    const std::vector<std::pair<std::string, int>> cases = {{"basic_model:", 0},
                                                            {"par_automata_model:", 1},
                                                            {"light_esterel_model:", 2},
                                                            {"synccharts_model:", 3},
                                                            {"2", 3},
                                                            {"1", 2},
                                                            {"0", 0},
                                                            {"-1", -1}};
    for (const auto& [keyword, kind] : cases) {
        Reading l = read_chart(complete_file(keyword));
        ASSERT_TRUE(l.chart) << keyword;
        EXPECT_EQ(l.chart->modele, kind) << keyword;
    }
}

// A comma at the start of any list is skipped, including inside a function's argument list. The
// quotes around action and condition strings are stripped.
TEST(VlmGrammar, LeadingCommaAndQuotesRemoved) {
    Reading l = read_chart(
        "Name: m : 2; Type: , a ; Input: , i: bool ; Sensor:; Output:; Local:;"
        "Variable:; Run:; Function: , int f(, bool, int); Constant:; Pre:;"
        "Action: , \"x := 1\" ; Star: , NS: \"A\" 0 0 ;"
        "Transition: , From: -1 To: 0 By: : 1 1 \"go\" / ;");
    ASSERT_TRUE(l.chart) << l.err;
    EXPECT_EQ(l.chart->table_types, std::vector<String>{"a"});
    ASSERT_EQ(l.chart->nbr_inputs(), 1);
    EXPECT_EQ(l.chart->table_inputs[0].nom(), "i");
    EXPECT_EQ(l.chart->table_fonctions[0].arguments(), (std::list<String>{"bool", "int"}));
    EXPECT_EQ(l.chart->table_actions, std::vector<String>{"x := 1"});
    EXPECT_EQ(l.chart->table_transitions[0].ma_receptivite(), "go");
}

// A header with only Input, Output and Local is read as the V0 layout, which the trace line
// checks. In the two-part run form, the text after the last '/' becomes the file name:
// "lib/sub/mod" gives the path "lib/sub" and the file "mod". A string without '/' stays whole as
// the path, with an empty file name.
TEST(VlmGrammar, ShortRunFormsSplitThePath) {
    Reading l = read_chart(
        "Name: m : 2; Input:; Output:; Local:; Run: \"lib/sub/mod\" : w , \"mod\" : w2,"
        " \"p\" : f : w3 ; Star: ; Transition: ;");
    ASSERT_TRUE(l.chart) << l.err;
    ASSERT_EQ(l.chart->nbr_progs_externes(), 3);
    const auto& t = l.chart->table_progs_externes;
    EXPECT_EQ(t[0].chemin(), "lib/sub");
    EXPECT_EQ(t[0].nom_fichier(), "mod");
    EXPECT_EQ(t[0].nom_module(), "w");
    EXPECT_EQ(t[1].chemin(), "mod");
    EXPECT_EQ(t[1].nom_fichier(), "");
    EXPECT_EQ(t[2].chemin(), "p");
    EXPECT_EQ(t[2].nom_fichier(), "f");
    EXPECT_EQ(t[2].nom_module(), "w3");
    EXPECT_NE(l.trace.find("2,4 --> entete et table bdd cree syntaxe V0"), std::string::npos);
}

TEST(VlmGrammar, TokenDisplayNames) {
    // Each code is paired with the name type_lexeme must return. Codes without a name of their
    // own, such as 258, 273, 278 and 289, and also 0, all give "OTHER".
    const std::vector<std::pair<int, const char*>> cases = {
        {262, "Normal Star"}, {263, "Final Star"}, {264, "DEUX_POINTS"}, {267, "NAME"},
        {273, "OTHER"},       {278, "OTHER"},      {286, "("},           {287, ")"},
        {288, "NUMBER"},      {289, "OTHER"},      {290, "WORD"},        {291, "STRING"},
        {258, "OTHER"},       {0, "OTHER"}};
    for (const auto& [code, nom] : cases) EXPECT_EQ(type_lexeme(code), nom) << code;
}

}  // namespace
