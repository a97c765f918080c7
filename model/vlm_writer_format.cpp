/*
 * Produces the number and word texts shared by the model-file writer and its check. vlm_real_text
 * starts from "%g" and rewrites exponent forms into plain decimals. vlm_is_word and vlm_is_keyword
 * decide which names may be written bare before ':'. The keyword list comes from the scanner's own
 * rules.
 */
#include "vlm_writer_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "%g" text with an exponent ("-1.23457e+06") rewritten without it.
String large_in_full(const String& g) {
    const size_t e = g.find('e');
    const int exponent = std::atoi(g.c_str() + e + 1);
    String digits;
    String sign;
    for (size_t i = 0; i < e; ++i) {
        if (g[i] == '-')
            sign = "-";
        else if (g[i] != '.')
            digits += g[i];
    }
    // Pads with zeros up to exponent + 1 digits. Example: "-1.23457e+06" gives digits 123457 and
    // exponent 6, so one zero is added, giving "-1234570".
    digits.append(static_cast<size_t>(exponent + 1) - digits.size(), '0');
    // Ten-digit texts compare as strings, which equals numeric order at equal length.
    const bool beyond_int = digits.size() > 10 || (digits.size() == 10 && digits > "2147483647");
    return sign + digits + (beyond_int ? ".0" : "");
}

String small_in_full(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9f", v);
    String s(buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A negative value that rounds away prints "-0", which is written "0".
    if (s == "-0" || s == "0") return "0";
    return s;
}

}  // namespace

String vlm_real_text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    const String g(buf);
    if (!std::isfinite(v) || g.find('e') == String::npos) return g;
    // Values of magnitude 1 or more become whole digits. Smaller ones take at most nine decimals.
    return std::fabs(v) >= 1 ? large_in_full(g) : small_in_full(v);
}

bool vlm_is_word(const String& s) {
    bool digits_only = true;
    for (char c : s) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!digit && !letter) return false;
        if (!digit) digits_only = false;
    }
    return !s.empty() && !digits_only;
}

const std::vector<String>& vlm_keywords() {
    // Taken from the rules of lex.vlm.l by the build (cmake/scanner_keywords.cmake).
    static const std::vector<String> words = {
#include "vlm_keywords.inc"
    };
    return words;
}

bool vlm_is_keyword(const String& s) {
    const std::vector<String>& words = vlm_keywords();
    return std::find(words.begin(), words.end(), s) != words.end();
}
