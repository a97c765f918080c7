/*
 * Small scanners over plain strings: trim drops leading and trailing space characters only, so
 * tabs stay; starts_with tests a prefix; identifiers walks the text once, collecting each run that
 * starts with a letter or underscore and skipping digit-led tokens whole.
 */
#include "text_scan.h"

#include <cctype>

namespace gentest {

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    // The length runs from the first to the last non-blank; for "  ab " that is b = 2 and last =
    // 3, so the length is 2.
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool starts_with(const std::string& s, const std::string& head) {
    return s.compare(0, head.size(), head) == 0;
}

std::vector<std::string> identifiers(const std::string& text) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> ids;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalpha(c) || c == '_') {
            size_t j = i;
            while (j < text.size() && word(text[j])) ++j;
            ids.push_back(text.substr(i, j - i));
            i = j;
        } else if (std::isdigit(c)) {
            while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
        } else {
            ++i;
        }
    }
    return ids;
}

}  // namespace gentest
