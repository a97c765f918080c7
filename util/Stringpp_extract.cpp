// Search, extraction by position, tokens and records.
#include "Stringpp.h"

#include <cstring>

#include "string_token.h"

int find(const String& s, const String& part) {
    std::size_t p = s.find(part);
    return p == String::npos ? -1 : static_cast<int>(p);
}

int char_occurences(const String& s, char c) {
    int n = 0;
    for (char x : s)
        if (x == c) ++n;
    return n;
}

String my_before(const String& s, int n) {
    if (n <= 0) return "";
    return s.substr(0, static_cast<std::size_t>(n));
}

String my_after(const String& s, int pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= s.size()) return "";
    return s.substr(static_cast<std::size_t>(pos));
}

String my_at(const String& s, int from, int to) {
    if (from < 0) from = 0;
    if (static_cast<std::size_t>(from) >= s.size() || from >= to) return "";
    return s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

String next_token_at(const String& s, char sep, std::size_t& pos) {
    if (pos >= s.size()) return "";
    std::size_t i = s.find_first_not_of(sep, pos);
    pos = s.size();
    if (i == String::npos) return String(1, sep);  // only separators left
    if (i + 1 == s.size()) return s.substr(i);
    if (!est_lc(s[i])) {
        pos = i + 1;
        return s.substr(i, 1);
    }
    std::size_t j = i;
    while (j < s.size() && s[j] != sep && est_lc(s[j])) ++j;
    pos = j;
    return s.substr(i, j - i);
}

String next_Stringtoken(const String& s, char sep, String* rest) {
    std::size_t pos = 0;
    String token = next_token_at(s, sep, pos);
    if (rest) *rest = s.substr(pos);  // the token is a copy: s may be *rest
    return token;
}

namespace {
// The text before position p, with rest getting the text after it; the
// whole text and "" when p is npos. The record is copied before rest is
// written, so s may be rest itself.
String split_at(const String& s, std::size_t p, String& rest) {
    if (p == String::npos) {
        String whole = s;
        rest = "";
        return whole;
    }
    String record = s.substr(0, p);
    rest = s.substr(p + 1);
    return record;
}
}  // namespace

String next_record(const String& s, char sep, String& rest) {
    return split_at(s, s.find(sep), rest);
}

String next_record(const String& s, const char* seps, String& rest, char& found) {
    std::size_t p = seps ? s.find_first_of(seps, 0, std::strlen(seps)) : String::npos;
    found = p == String::npos ? ' ' : s[p];
    return split_at(s, p, rest);
}

String last_record(const String& s, char sep, String& rest) {
    return split_at(s, s.rfind(sep), rest);
}
