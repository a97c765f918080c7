#include "paste_result.h"

namespace random_gui {

namespace {

bool continuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// The bytes of the character a lead byte starts, 1 for any other byte.
size_t length_of(unsigned char lead) {
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
}

// The characters of a text of whole UTF-8 characters, none of them NUL;
// 0 for any other text.
size_t whole_characters(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t n = length_of(lead);
        if (lead == 0 || continuation(lead) || lead > 0xf4 || (n == 1 && lead >= 0x80) ||
            i + n > text.size())
            return 0;
        for (size_t k = 1; k < n; ++k)
            if (!continuation(static_cast<unsigned char>(text[i + k]))) return 0;
        i += n;
    }
    return count;
}

}  // namespace

std::string without_cut_end(const std::string& text) {
    size_t start = text.size();
    while (start > 0 && text.size() - start < 3 &&
           continuation(static_cast<unsigned char>(text[start - 1])))
        --start;
    if (start == 0) return text;
    const size_t lead = start - 1;
    const size_t needed = length_of(static_cast<unsigned char>(text[lead]));
    return needed > 1 && text.size() - lead < needed ? text.substr(0, lead) : text;
}

bool pasted_in_place(const std::string& field, size_t at, const std::string& pasted,
                     const std::string& result) {
    const std::string head = field.substr(0, at), tail = field.substr(at);
    if (result.size() < head.size() + tail.size() || result.compare(0, at, head) != 0 ||
        result.compare(result.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string middle = result.substr(at, result.size() - head.size() - tail.size());
    const std::string kept = without_cut_end(pasted);
    if (middle == kept) return true;
    if (kept == pasted || middle.compare(0, kept.size(), kept) != 0) return false;
    const size_t lead = kept.size();
    // Completed: the cut character's missing continuation bytes, no more.
    if (middle.compare(0, pasted.size(), pasted) == 0 &&
        middle.size() == lead + length_of(static_cast<unsigned char>(pasted[lead]))) {
        bool completed = true;
        for (size_t i = pasted.size(); i < middle.size(); ++i)
            completed = completed && continuation(static_cast<unsigned char>(middle[i]));
        if (completed) return true;
    }
    // Or each byte of the cut character shown as a character of its own.
    return whole_characters(middle.substr(lead)) == pasted.size() - lead;
}

}  // namespace random_gui
