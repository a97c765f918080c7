// The scanner's tokens, token texts and skipped characters.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "vlm_lexer.h"

namespace {

// tokens pairs each code with its matched text; skipped is whatever the lexer wrote to its output
// stream, which is where unmatched characters go.
struct Scan {
    std::vector<std::pair<int, std::string>> tokens;
    std::string skipped;
};

Scan scan(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out;
    vlmFlexLexer lexer(&in, &out);
    Scan s;
    while (int code = lexer.yylex()) s.tokens.emplace_back(code, lexer.YYText());
    s.skipped = out.str();
    return s;
}

using Tokens = std::vector<std::pair<int, std::string>>;

// Token codes of the model file.
enum {
    // These are compared as plain ints with what yylex returns, so each value must equal the
    // lexer's own code for that token.
    BASIC = 258,
    PAR = 259,
    LIGHT = 260,
    SYNC = 261,
    NS = 262,
    FS = 263,
    COLON = 264,
    COMMA = 265,
    SEMI = 266,
    NAME = 267,
    TYPE = 268,
    INPUT = 269,
    SENSOR = 270,
    OUTPUT = 271,
    LOCAL = 272,
    PRE = 273,
    VARIABLE = 274,
    RUN = 275,
    FUNCTION = 276,
    CONSTANT = 277,
    ACTION = 278,
    STAR = 279,
    TRANSITION = 280,
    ENCAPS = 281,
    TO = 282,
    FROM = 283,
    BY = 284,
    SLASH = 285,
    OPEN = 286,
    CLOSE = 287,
    NUMBER = 288,
    DNUMBER = 289,
    WORD = 290,
    STRING = 291
};

struct Case {
    const char* input;
    Tokens tokens;
    const char* skipped;
};

TEST(VlmScanner, TokensAndSkippedCharacters) {
    // A minus binds to the digits after it, so "1-2" scans as 1 and -2, and "1e-05" as the word
    // "1e" then -05, since there is no exponent form; a lone "." or "-" and each "\r" are echoed
    // as skipped, while blanks and newlines are dropped silently.
    const std::vector<Case> cases = {
        {"Name: m : synccharts_model:;",
         {{NAME, "Name:"}, {WORD, "m"}, {COLON, ":"}, {SYNC, "synccharts_model:"}, {SEMI, ";"}},
         ""},
        {"synccharts_model;", {{WORD, "synccharts_model"}, {SEMI, ";"}}, ""},
        {"From: -1 To: 0 By: 2,3.5 :",
         {{FROM, "From:"},
          {NUMBER, "-1"},
          {TO, "To:"},
          {NUMBER, "0"},
          {BY, "By:"},
          {NUMBER, "2"},
          {COMMA, ","},
          {DNUMBER, "3.5"},
          {COLON, ":"}},
         ""},
        {"1-2 5.", {{NUMBER, "1"}, {NUMBER, "-2"}, {DNUMBER, "5."}}, ""},
        {"12 12ab _x -12.5",
         {{NUMBER, "12"}, {WORD, "12ab"}, {WORD, "_x"}, {DNUMBER, "-12.5"}},
         ""},
        {"1e-05", {{WORD, "1e"}, {NUMBER, "-05"}}, ""},
        {".5 -", {{NUMBER, "5"}}, ".-"},
        {"Name NS :", {{WORD, "Name"}, {WORD, "NS"}, {COLON, ":"}}, ""},
        {"\"a\nb\"", {{STRING, "\"a\nb\""}}, ""},
        {"\"a\"b\"", {{STRING, "\"a\""}, {WORD, "b"}}, "\""},
        {"Type:\r\n;\r\n", {{TYPE, "Type:"}, {SEMI, ";"}}, "\r\r"},
        {"", {}, ""},
        {"basic_model: par_automata_model: light_esterel_model: NS: FS: ( ) / #",
         {{BASIC, "basic_model:"},
          {PAR, "par_automata_model:"},
          {LIGHT, "light_esterel_model:"},
          {NS, "NS:"},
          {FS, "FS:"},
          {OPEN, "("},
          {CLOSE, ")"},
          {SLASH, "/"}},
         "#"},
        {"Input: Sensor: Output: Local: Variable: Action: Pre: Star: Encapsulation: Run: "
         "Function: Constant: Transition:",
         {{INPUT, "Input:"},
          {SENSOR, "Sensor:"},
          {OUTPUT, "Output:"},
          {LOCAL, "Local:"},
          {VARIABLE, "Variable:"},
          {ACTION, "Action:"},
          {PRE, "Pre:"},
          {STAR, "Star:"},
          {ENCAPS, "Encapsulation:"},
          {RUN, "Run:"},
          {FUNCTION, "Function:"},
          {CONSTANT, "Constant:"},
          {TRANSITION, "Transition:"}},
         ""},
    };
    // A keyword needs its colon, so "Name" and "NS" alone are words; a string ends at its second
    // quote, which leaves the third quote in "a"b" skipped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Scan s = scan(c.input);
        EXPECT_EQ(s.tokens, c.tokens);
        EXPECT_EQ(s.skipped, c.skipped);
    }
}

TEST(VlmScanner, NulAndHighBytesAreSkippedCharacters) {
    // The string is built with an explicit length so the NUL byte stays in the input; the expected
    // skipped text is built the same way.
    const std::string input("a\0\xe9 b", 5);
    Scan s = scan(input);
    EXPECT_EQ(s.tokens, (Tokens{{WORD, "a"}, {WORD, "b"}}));
    EXPECT_EQ(s.skipped, std::string("\0\xe9", 2));
}

}  // namespace
