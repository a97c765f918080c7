/*
 * Text tests for the Light Esterel writers: whether a condition compares values, whether a name
 * appears as a whole token, and how a state coordinate is printed.
 */
#include "le_generator.h"

#include <cmath>
#include <cstdio>
#include <sstream>

bool data_LE_expression(const String& condition) {
    // "<=" and ">=" are listed for completeness: "<" and ">" already cover them.
    for (const char* op : {"#", "<", ">", "<=", ">=", "==", "!="})
        if (condition.find(op) != String::npos) return true;
    return false;
}

namespace velmor {

bool le_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool le_name_used(const String& text, const String& name) {
    if (name.empty()) return false;
    // Every occurrence is tried, and the next search starts one character after the previous
    // start. For "ab_x ab", the name "ab" fails at 0 (followed by '_') and succeeds at 5.
    for (auto pos = text.find(name); pos != String::npos; pos = text.find(name, pos + 1)) {
        auto end = pos + name.size();
        bool free_before = pos == 0 || !le_word_char(text[pos - 1]);
        bool free_after = end == text.size() || !le_word_char(text[end]);
        if (free_before && free_after) return true;
    }
    return false;
}

String le_state_coordinate(double v) {
    // A whole finite value prints with %.0f plus ".0": 3 becomes "3.0" and 1e20 becomes
    // "100000000000000000000.0". NaN, infinities and fractions such as 2.5 take the stream's
    // default, which may use exponent notation.
    if (std::isfinite(v) && v == std::trunc(v)) {
        char buf[400];  // the largest double has 309 digits
        std::snprintf(buf, sizeof buf, "%.0f.0", v);
        return buf;
    }
    std::ostringstream os;
    os << v;
    return os.str();
}

}  // namespace velmor
