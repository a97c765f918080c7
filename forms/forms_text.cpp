#include "forms_text.h"

#include "OFL_shown_text.h"
#include "report_lines.h"

namespace velmor {

String literal_label(const String& text) { return substitute_char(text, '@', String("@@")); }

String literal_browser_line(const String& line) {
    return !line.empty() && line[0] == '@' ? "@." + line : line;
}

String browser_line(const String& line) {
    return ofl_first_characters(line, static_cast<int>(shown_line_characters));
}

String shown_browser_line(const String& line) { return literal_browser_line(browser_line(line)); }

String label_prefix(const String& text, int n) {
    if (n >= 0 && n < static_cast<int>(text.size())) return text.substr(0, static_cast<size_t>(n));
    return text;
}

std::vector<String> message_lines(const String& text) {
    std::vector<String> lines;
    for_each_report_line(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

}  // namespace velmor
