/*
 * Writes a function declaration as name(arg1,arg2,...): result, with a comma only between
 * arguments.
 */
#include <ostream>

#include "vlm_declarations.h"

std::ostream& vlm_declaration_functions::put_strl5(std::ostream& os) const {
    os << name_ << "(";
    const char* sep = "";
    for (const String& a : arguments_) {
        os << sep << a;
        sep = ",";
    }
    return os << "): " << result_;
}
