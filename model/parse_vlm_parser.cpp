// The parser object, the trace line writer and the token display names.
#include "parse_vlm_parser.h"

#include <ostream>

#include "parse_vlm.hh"

// The one current parser that the generated parse function, vlmlex and the actions reach.
class_vlm_parser* pvlm_parser = nullptr;

class_vlm_parser::class_vlm_parser() { pvlm_parser = this; }

// Cleared only if it still points here, so destroying an older parser does not unset a newer
// current one.
class_vlm_parser::~class_vlm_parser() {
    if (pvlm_parser == this) pvlm_parser = nullptr;
}

// Registering again and clearing failure before each run makes a reused parser current again and
// keeps an earlier run's failure from being thrown again.
int class_vlm_parser::parse(std::ostream& trace, int flag) {
    log = &trace;
    debug = flag;
    pvlm_parser = this;
    failure = nullptr;
    const int status = vlmparse();
    // Thrown only now, out of the generated parser, whose stack is released.
    if (failure) std::rethrow_exception(failure);
    return status;
}

void vlm_debuger_law(int g, int a, const char* text, int flag, std::ostream& os) {
    if (!flag) return;
    os << g;
    // Example: g = 12, a = 1 writes "12 --> text"; a = 3 writes "12,3 --> text".
    if (a > 1) os << ',' << a;
    os << " --> " << text << std::endl;
}

// Codes not listed here, including the model keywords, give "OTHER".
String type_lexeme(int code) {
    switch (code) {
        case N_S: return "Normal Star";
        case F_S: return "Final Star";
        case DEUX_POINTS: return "DEUX_POINTS";
        case VIRGULE: return "VIRGULE";
        case POINT_VIRGULE: return "POINT_VIRGULE";
        case NAME: return "NAME";
        case TYPE: return "TYPE";
        case INPUT: return "INPUT";
        case SENSOR: return "SENSOR";
        case OUTPUT: return "OUTPUT";
        case LOCAL: return "LOCAL";
        case VARIABLE: return "VARIABLE";
        case RUN: return "RUN";
        case FUNCTION: return "FUNCTION";
        case CONSTANT: return "CONSTANT";
        case STAR: return "STAR";
        case TRANSITION: return "TRANSITION";
        case ENCAPSULATION: return "ENCAPSULATION";
        case TO: return "TO";
        case FROM: return "FROM";
        case BY: return "BY";
        case PAR_OUVRANTE: return "(";
        case PAR_FERMANTE: return ")";
        case NUMBER: return "NUMBER";
        case WORD: return "WORD";
        case STRING: return "STRING";
        default: return "OTHER";
    }
}
