#include "symbol_text.h"

#include <algorithm>
#include <array>

namespace {

// The names in the toolkit's table of symbols (1.3.8); the empty one is
// what a bare direction such as "@2" draws.
constexpr std::array<std::string_view, 38> known_names = {
    "",           "->",        ">",           ">>",     ">|",     "|>",      ">[]",      "<-",
    "<",          "<<",        "|<",          "[]<",    "<|",     "<->",     "-->",      "+",
    "->|",        "arrow",     "returnarrow", "square", "circle", "line",    "plus",     "menu",
    "UpArrow",    "DnArrow",   "||",          "search", "FLTK",   "filenew", "fileopen", "filesave",
    "filesaveas", "fileprint", "refresh",     "reload", "undo",   "redo"};

// The longest first word the toolkit reads as a name.
constexpr size_t first_word_limit = 254;

// The spaces that end the first word (the toolkit's isspace in the C and
// UTF-8 locales).
bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool digit_1_9(char c) { return c >= '1' && c <= '9'; }

// Whether the toolkit draws the symbol `name` ("@" and what follows) from
// its table, reading no byte past the name.
bool known_symbol(std::string_view name) {
    std::string_view p = name.substr(1);
    const auto skip = [&p](char c) {
        if (!p.empty() && p[0] == c) p.remove_prefix(1);
    };
    skip('#');
    if (p.size() >= 2 && (p[0] == '-' || p[0] == '+') && digit_1_9(p[1])) p.remove_prefix(2);
    skip('$');
    skip('%');
    if (!p.empty() && p[0] == '0') {
        // The angle's digits are the 2nd to 4th characters after the "0",
        // the name starts after the 4th.
        if (p.size() < 5) return false;
        p.remove_prefix(5);
    } else if (!p.empty() && digit_1_9(p[0])) {
        p.remove_prefix(1);
    }
    return std::find(known_names.begin(), known_names.end(), p) != known_names.end();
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
    const bool first_kept = first_name.empty() || known_symbol(first_name);
    const bool last_kept = last_name.empty() || known_symbol(last_name);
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
