#include "symbol_text.h"

#include <algorithm>

namespace {

// The longest first word the toolkit reads as a name.
constexpr size_t first_word_limit = 254;

// The spaces that end the first word (the toolkit's isspace in the C and
// UTF-8 locales).
bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool digit_1_9(char c) { return c >= '1' && c <= '9'; }

// Whether the toolkit can look `name` ("@" and what follows) up safely:
// every byte below 128, and no byte read past the name. A name it does not
// know is safe: it draws nothing, as it always has.
bool readable_symbol(std::string_view name) {
    std::string_view p = name.substr(1);
    if (std::any_of(p.begin(), p.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }))
        return false;
    const auto skip = [&p](char c) {
        if (!p.empty() && p[0] == c) p.remove_prefix(1);
    };
    skip('#');
    if (p.size() >= 2 && (p[0] == '-' || p[0] == '+') && digit_1_9(p[1])) p.remove_prefix(2);
    skip('$');
    skip('%');
    // After "0", a character and an angle of three digits come before the
    // name.
    return p.empty() || p[0] != '0' || p.size() >= 5;
}

// Appends the text with every "@" doubled.
void append_literal(String& out, std::string_view text) {
    for (const char c : text) {
        if (c == '@') out += '@';
        out += c;
    }
}

}  // namespace

namespace velmor {

String symbol_safe_text(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.find('@') == std::string_view::npos) return String(text);

    // The first word, when it is a name, and where the rest starts.
    size_t first = 0, rest = 0;
    if (text.size() >= 2 && text[0] == '@' && text[1] != '@') {
        while (first < text.size() && first < first_word_limit && !space(text[first])) ++first;
        rest = first + (first < text.size() && space(text[first]) ? 1 : 0);
    }
    // The last name: from the rest's last "@" to the end.
    size_t last = text.rfind('@');
    if (last == std::string_view::npos || last < rest + 2 || text[last - 1] == '@')
        last = text.size();

    const std::string_view first_name = text.substr(0, first), last_name = text.substr(last);
    const bool first_kept = first_name.empty() || readable_symbol(first_name);
    const bool last_kept = last_name.empty() || readable_symbol(last_name);
    if (first_kept && last_kept) return String(text);

    String out;
    out.reserve(text.size() + 16);
    if (first_kept)
        out += first_name;
    else
        append_literal(out, first_name);
    append_literal(out, text.substr(first, last - first));
    if (last_kept)
        out += last_name;
    else
        append_literal(out, last_name);
    return out;
}

}  // namespace velmor
