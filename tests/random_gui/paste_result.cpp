#include "paste_result.h"

namespace random_gui {

namespace {

bool continuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// The bytes of the character a lead byte starts, 1 for any other byte.
size_t length_of(unsigned char lead) {
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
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
    // Completed: the cut character's missing continuation bytes, no more.
    if (kept == pasted || middle.compare(0, pasted.size(), pasted) != 0) return false;
    const size_t lead = kept.size();
    if (middle.size() != lead + length_of(static_cast<unsigned char>(pasted[lead]))) return false;
    for (size_t i = pasted.size(); i < middle.size(); ++i)
        if (!continuation(static_cast<unsigned char>(middle[i]))) return false;
    return true;
}

}  // namespace random_gui
