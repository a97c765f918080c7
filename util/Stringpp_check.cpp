// Character-class and text-shape tests.
#include "Stringpp.h"

#include <iostream>

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Shared shape of the two identifier tests; `first_ok` decides the first char.
template <class FirstOk>
bool identifier_shape(const String& s, FirstOk first_ok) {
    if (s.empty()) return false;
    // A one-character text passes only when it is a letter, so "_" fails even in the underscore
    // variant and a single digit fails too.
    if (s.size() == 1) return is_letter(s[0]);
    if (!first_ok(s[0])) return false;
    // Only the middle characters are scanned here, since the first and last have their own rules;
    // a two-character text skips the loop.
    for (std::size_t i = 1; i + 1 < s.size(); ++i)
        if (!is_letter(s[i]) && !is_digit(s[i]) && s[i] != '_') return false;
    char last = s.back();
    // The last character may not be '_', so "a_" fails while "a_1" passes.
    return is_letter(last) || is_digit(last);
}

// Characters that continue a word after a token in contains_token.
bool continues_word(char c) {
    // The cast makes bytes above 0x7F match these labels whether plain char is signed or not.
    switch (static_cast<unsigned char>(c)) {
        case 0xE9:
        case 0xE8:
        case 0xEA:
        case 0xE0:
        case 0xE2:
        case 0xE7:
        case 0xF4:
        case 0x8C: return true;
        default: return is_letter(c) || is_digit(c);
    }
}

}  // namespace

bool checkuint(const String& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!is_digit(c)) return false;
    return true;
}

bool checkint(const String& s) {
    // A lone "-" leaves "" for checkuint, which fails, and "--1" fails too.
    if (!s.empty() && s[0] == '-') return checkuint(s.substr(1));
    return checkuint(s);
}

bool checkvarname_with_pre_underscore(const String& s) {
    return identifier_shape(s, [](char c) { return is_letter(c) || c == '_'; });
}

bool checkvarname(const String& s) { return identifier_shape(s, is_letter); }

bool est_lc(char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '@'; }

bool beginbynumber(const String& s) { return !s.empty() && is_digit(s[0]); }

bool checkhex(const String& s) {
    for (char c : s)
        if (!is_hex(c)) return false;
    return true;
}

bool checkhexintel(const String& s) {
    // Only a lower-case 'h' ends the text; "h" alone passes because the digit run before it may be
    // empty.
    if (s.empty() || s.back() != 'h') return false;
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (!is_hex(s[i])) return false;
    return true;
}

bool checkbin(const String& s) {
    for (char c : s)
        if (c != '0' && c != '1') return false;
    return true;
}

bool checkdouble(const String&) {
    std::cerr << "checkdouble() a ecrire" << std::endl;
    return true;
}

bool check_ISO_8859_1_alphabetical_letter(char c) {
    // The cast lets bytes of a signed char compare against the 0xC0-0xFF ranges; 0xD7 and 0xF7
    // fall outside them.
    unsigned u = static_cast<unsigned char>(c);
    return is_letter(c) || u == 0xB5 || (u >= 0xC0 && u <= 0xD6) || (u >= 0xD9 && u <= 0xF6) ||
           (u >= 0xF9 && u <= 0xFD) || u == 0xFF;
}

bool contains(const String& s, const String& part) { return find(s, part) >= 0; }

bool contains_token(const String& s, const String& token) {
    // Only the first occurrence is judged: in "ab a", token "a" is found at 0, 'b' follows, so the
    // answer is false. Nothing before the token is checked, so "ba" contains token "a".
    int p = find(s, token);
    if (p < 0) return false;
    std::size_t after = static_cast<std::size_t>(p) + token.size();
    // A token ending the text always counts.
    if (after >= s.size()) return true;
    return !continues_word(s[after]);
}
