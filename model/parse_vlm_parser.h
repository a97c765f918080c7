// The model-file parser object: what the grammar's actions reach while one
// file is parsed. One parse runs at a time: the generated parse function,
// vlmlex and the actions find the parser only through pvlm_parser.
#pragma once

#include <exception>
#include <iosfwd>
#include <vector>

#include "Stringpp.h"
#include "vlm_load_check.h"

class FlexLexer;
class vlm_tpen_fichier;

class class_vlm_parser {
public:
    // lexer null; makes this object the current parser.
    class_vlm_parser();
    // Owns neither the scanner nor the chart; stops being the current parser.
    ~class_vlm_parser();
    class_vlm_parser(const class_vlm_parser&) = delete;
    class_vlm_parser& operator=(const class_vlm_parser&) = delete;

    // Runs the grammar over `lexer` (set by the caller first), writing the
    // trace lines to `log` when `debug` is non-zero. Returns 0 when the file
    // was accepted (the chart is in `result`), 1 after a syntax error
    // (message on stderr), 2 when the parse stack is exhausted. A failure of
    // the scanner (a read that fails midway, no memory for its buffer) ends
    // the input there and is thrown again once the parse has freed its
    // stack. After a failure `result` may hold a partly built chart, which
    // the caller frees.
    int parse(std::ostream& log, int debug);

    int debug = 0;
    std::ostream* log = nullptr;
    FlexLexer* lexer = nullptr;
    vlm_tpen_fichier* result = nullptr;
    // What the scanner threw, for parse() to throw again.
    std::exception_ptr failure;

    // Set when the accepted file describes a chart that cannot be handed out
    // (a model number or a transition end out of range): the reason, one
    // line; the finishing operations were then skipped.
    String refusal;
    // The repair warnings of that check, written out by the loader only once
    // the whole file is accepted (a trailing token still rejects it).
    String warnings;
    // Numbers as written, for the messages of the load check.
    vlm_numbers_read numbers;
    // Texts of the numbers that read as INT_MAX or INT_MIN since the last
    // state or transition was built, in reading order.
    std::vector<String> extreme_numbers;
    int states_read = 0;
    int transitions_read = 0;
    // The first coordinate too large for a double, as written: the file is
    // refused rather than giving positions of infinity.
    String coordinate_out_of_range;
};

extern class_vlm_parser* pvlm_parser;

// Writes "g --> text" (a <= 1) or "g,a --> text", a line end and a flush
// to `os` when `flag` is non-zero.
void vlm_debuger_law(int g, int a, const char* text, int flag, std::ostream& os);

// Display name of a token code: "Normal Star" for 262, "NAME" for 267, ...,
// "OTHER" for the model keywords, PRE, ACTION, SLASH, DNUMBER and any other code.
String type_lexeme(int code);
