// Substitution, case changes and trimming.
#include "Stringpp.h"

namespace {

// Upper-case ASCII letters; bytes 0x80-0xFF go through `high`, which returns
// the replacement letter or 0 to drop the byte.
template <class High>
String upcase_with(const String& s, High high) {
    String r;
    for (char c : s) {
        unsigned u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            if (char h = high(u)) r += h;
        } else if (c >= 'a' && c <= 'z') {
            r += static_cast<char>(c - 'a' + 'A');
        } else {
            r += c;
        }
    }
    return r;
}

// Scans left to right for non-overlapping occurrences of `pattern`, copying
// the text between them and putting `with(position, scan start)` in place
// of each; an empty pattern leaves the text as is.
template <class With>
String replace_each(const String& s, const String& pattern, With with) {
    if (pattern.empty()) return s;
    String r;
    std::size_t from = 0;
    for (std::size_t p; (p = s.find(pattern, from)) != String::npos; from = p + pattern.size()) {
        r.append(s, from, p - from);
        r += with(p, from);
    }
    r.append(s, from, String::npos);
    return r;
}

}  // namespace

String substitute_char(const String& s, char c, const String& repl) {
    String r;
    for (char x : s) {
        if (x == c)
            r += repl;
        else
            r += x;
    }
    return r;
}

String substitute_char(const String& s, char c1, char c2) {
    String r = s;
    for (char& x : r)
        if (x == c1) x = c2;
    return r;
}

String substitute_string(const String& s, const String& pattern, const String& repl) {
    return replace_each(s, pattern, [&](std::size_t, std::size_t) { return repl; });
}

String substitute_token(const String& s, const String& token, const String& repl) {
    return replace_each(s, token, [&](std::size_t p, std::size_t from) {
        std::size_t after = p + token.size();
        // The character before is looked for in what is left after the previous
        // occurrence, so a token right after another one counts as separate.
        bool free_before = p == from || !est_lc(s[p - 1]);
        bool free_after = after >= s.size() || !est_lc(s[after]);
        return (free_before && free_after) ? repl : token;
    });
}

String cancel_begin_end_spaces(const String& s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == String::npos) return "";
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

String clever_substitute_space(const String& s, char c) {
    return substitute_char(cancel_begin_end_spaces(s), ' ', c);
}

String downcase(const String& s) {
    String r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

String upcase(const String& s) {
    return upcase_with(s, [](unsigned) { return '\0'; });
}

String upcase_accent(const String& s) {
    return upcase_with(s, [](unsigned u) {
        switch (u) {
            case 0xE9:
            case 0xE8:
            case 0xEA: return 'E';
            case 0xE0:
            case 0xE2: return 'A';
            case 0xF4: return 'O';
            case 0xE7: return 'C';
            case 0x8C: return 'I';
            default: return '\0';
        }
    });
}

String bdelete(const String& s) {
    if (s.size() <= 2) return "";
    return s.substr(1, s.size() - 2);
}

String latex_String_filter(const String& s) { return substitute_string(s, "_", "\\_"); }
