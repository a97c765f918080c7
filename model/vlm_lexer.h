// The model-file scanner class vlmFlexLexer (generated from lex.vlm.l).
// Constructed with the model file's input stream and the stream that
// receives every character no token rule matches (the trace file).
#pragma once

#undef yyFlexLexer
#define yyFlexLexer vlmFlexLexer
#include <FlexLexer.h>
#undef yyFlexLexer
