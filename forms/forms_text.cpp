/*
 * Prepares text for the toolkit's labels, browsers and "Messages" window without calling the
 * toolkit. It doubles '@' in labels, puts "@." before browser lines that begin with '@', cuts
 * browser lines, takes label prefixes and splits text at '\n'. shown_browser_line cuts the line
 * before it escapes it, so the added "@." is never cut away.
 */
#include "forms_text.h"

#include "OFL_shown_text.h"

namespace velmor {

String literal_label(const String& text) { return substitute_char(text, '@', String("@@")); }

String literal_browser_line(const String& line) {
    return !line.empty() && line[0] == '@' ? "@." + line : line;
}

String browser_line(const String& line) {
    return ofl_first_characters(line, shown_line_characters);
}

String shown_browser_line(const String& line) { return literal_browser_line(browser_line(line)); }

String label_prefix(const String& text, int n) {
    if (n >= 0 && n < static_cast<int>(text.size())) return text.substr(0, static_cast<size_t>(n));
    return text;
}

std::vector<String> message_lines(const String& text) {
    // One pass over the text: each line is copied once, never the rest.
    std::vector<String> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        if (end == String::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // A text ending in '\n' stops here, so "a\n" gives only {"a"}. An empty text reaches the
        // npos branch at once and gives {""}.
        if (start == text.size()) break;
    }
    return lines;
}

}  // namespace velmor
