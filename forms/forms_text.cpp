#include "forms_text.h"

namespace velmor {

String literal_label(const String& text) { return substitute_char(text, '@', String("@@")); }

String literal_browser_line(const String& line) {
    return !line.empty() && line[0] == '@' ? "@." + line : line;
}

String label_prefix(const String& text, int n) {
    if (n >= 0 && n < static_cast<int>(text.size())) return text.substr(0, static_cast<size_t>(n));
    return text;
}

std::vector<String> message_lines(const String& text) {
    std::vector<String> lines;
    String rest;
    lines.push_back(next_record(text, '\n', rest));
    while (!rest.empty()) {
        String remainder = rest;
        lines.push_back(next_record(remainder, '\n', rest));
    }
    return lines;
}

}  // namespace velmor
