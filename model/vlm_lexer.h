// The model-file scanner class vlmFlexLexer (generated from lex.vlm.l).
// Constructed with the model file's input stream and the stream that
// receives every character no token rule matches (the trace file).
#pragma once

#undef yyFlexLexer
#define yyFlexLexer vlmFlexLexer
#include <FlexLexer.h>
#undef yyFlexLexer

#include <stdexcept>

// A fatal error of the scanner: a failed read of its input, or no memory
// for its buffer.
struct vlm_scanner_failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The scanner that throws vlm_scanner_failure where flex's ends the
// process: the editor goes on after a file it cannot read. The parser's
// vlmlex catches it, so that it never crosses the generated parser.
class vlm_scanner : public vlmFlexLexer {
public:
    using vlmFlexLexer::vlmFlexLexer;

protected:
    void LexerError(const char* msg) override { throw vlm_scanner_failure(msg); }
};
