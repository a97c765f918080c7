/*
 * Draws random file names and dialog texts from a Dice, and cleans or checks what was typed.
 * chooser_name picks a prefix from one of six starts, then a name of one of several kinds: fixed
 * bases, the rule's files, the FIFO, very long names, or names around the chooser's limit. It then
 * trims home-relative names to 2,000 bytes once expanded, unless long_home is set, and appends an
 * extension to a ".vlm" ending on request. utf8_only and resolved work on strings alone.
 */
#include "names.h"

#include <sstream>

namespace random_gui {

namespace {

// File names of one part: plain, UTF-8, "@" at either end or inside, with
// blanks, quotes and dots.
const std::vector<std::string> bases{"a",
                                     "m",
                                     "chart",
                                     "x.vlm",
                                     "out.txt",
                                     "pic.fig",
                                     "\xc3\xa9t\xc3\xa9",
                                     "\xe6\x97\xa5\xe6\x9c\xac",
                                     "@->",
                                     "a@b",
                                     "@",
                                     "@circle",
                                     "@\xc3\xa9",
                                     "x@\xc3\xa9",
                                     "sp ace",
                                     "q\"uote",
                                     ".hidden",
                                     "-dash",
                                     "two.dots.vlm",
                                     "old.sct",
                                     "trail.",
                                     "\xf0\x9f\x99\x82"};

// A part of `bytes` bytes at least, made of a repeated word.
std::string long_part(Dice& dice, size_t bytes) {
    const std::string word = dice.pick(std::vector<std::string>{"a", "\xc3\xa9", "@x", "ab"});
    // The loop stops at the first size at or past `bytes`, so with "ab" and 5 bytes the part is
    // "ababab", 6 bytes.
    std::string s;
    while (s.size() < bytes) s += word;
    return s;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string s;
    // Parts are joined by single slashes, with none at either end.
    for (const std::string& p : parts) s += (s.empty() ? "" : "/") + p;
    return s;
}

}  // namespace

std::string chooser_name(Dice& dice, const ScratchPlaces& places, const NameRules& rules,
                         const std::string& avoid_vlm_extension) {
    // Where it starts: the chooser's folder, the current folder from the
    // root, "~" or "$HOME".
    const int start = dice.between(0, 5);
    // `start` picks the prefix: 0 is relative to the chooser's folder, 1 is absolute, 2 and 3 lead
    // into work from home, and 4 and 5 name home itself.
    std::string prefix = start == 0   ? ""
                         : start == 1 ? places.work + "/"
                         : start == 2 ? "~/work/"
                         : start == 3 ? "$HOME/work/"
                         : start == 4 ? "~/"
                                      : "$HOME/";
    // The folder under it, if any.
    std::vector<std::string> folders = plain_folders;
    if (rules.at_high_folders)
        folders.insert(folders.end(), at_high_folders.begin(), at_high_folders.end());
    // Starts 4 and 5 point at home, not the current folder, so they take no folder from the list;
    // the other starts take one three times in ten.
    if (start != 4 && start != 5 && dice.chance(0.3)) prefix += dice.pick(folders) + "/";

    std::string name;
    const int kind = dice.between(0, 9);
    if (kind <= 4) {
        name = dice.pick(bases);
    } else if (kind == 5 && !rules.files.empty()) {
        name = dice.pick(rules.files);
        // The rule's files are relative to the current folder, so a start at home itself is moved
        // to its work folder.
        if (start >= 4) prefix = start == 4 ? "~/work/" : "$HOME/work/";
    } else if (kind == 6 && rules.fifo) {
        name = fifo_name;
    } else if (kind == 7) {
        // Past what the chooser holds, in one part (too long for the file
        // system) or in several.
        const size_t bytes = static_cast<size_t>(dice.between(2000, 4200));
        if (dice.chance(0.5)) {
            name = long_part(dice, bytes);
        } else {
            std::vector<std::string> parts;
            size_t total = 0;
            // Each part counts one byte for its slash, so the joined name, which has one slash
            // fewer, is at least `bytes` minus one long.
            while (total < bytes) {
                parts.push_back(long_part(dice, static_cast<size_t>(dice.between(1, 250))));
                total += parts.back().size() + 1;
            }
            // Three times in ten the last part ends in ".vlm", so some long names look like
            // charts.
            if (dice.chance(0.3)) parts.back() += ".vlm";
            name = joined(parts);
        }
    } else if (kind == 8) {
        // Just under or past the chooser's 2,047 bytes with the prefix.
        const size_t target = static_cast<size_t>(dice.between(2040, 2056));
        // A prefix already at or past the target gets the one-byte name "a".
        name = prefix.size() < target ? long_part(dice, target - prefix.size()) : "a";
        // long_part may overshoot, so the cut brings prefix plus name to exactly the target:
        // "~/work/" (7 bytes) with a target of 2050 leaves a 2043-byte name.
        name = name.substr(0, target > prefix.size() ? target - prefix.size() : 1);
        // A cut may split a UTF-8 character: the name ends with ASCII.
        while (!name.empty() && static_cast<unsigned char>(name.back()) >= 0x80) name.pop_back();
        // A name made only of "é" words can be trimmed to nothing, and "a" keeps it non-empty.
        if (name.empty()) name = "a";
    } else {
        name = dice.pick(bases) + dice.pick(bases);
    }
    std::string whole = prefix + name;
    // Names from "~" or "$HOME" stay within 2,048 bytes once expanded
    // unless their family is on.
    if (!rules.long_home && start >= 2) {
        // The bytes that the expansion replaces: "~" is 1 and "$HOME" is 5.
        const size_t variable = start == 2 || start == 4 ? 1 : 5;
        // A 2100-byte name from "~/" with a 30-byte home expands to 2100 - 1 + 30 = 2129 bytes and
        // is cut by 129.
        const size_t expanded = whole.size() - variable + places.home.size();
        if (expanded > 2000) {
            whole.resize(whole.size() - (expanded - 2000));
            // The cut makes the expansion exactly 2000 bytes; dropping trailing high bytes
            // afterwards may leave it shorter.
            while (!whole.empty() && static_cast<unsigned char>(whole.back()) >= 0x80)
                whole.pop_back();
        }
    }
    // Only a ".vlm" ending gets the extension, so "x.vlm" becomes "x.vlm.txt" when it is ".txt".
    if (!avoid_vlm_extension.empty() && whole.size() >= 4 &&
        whole.compare(whole.size() - 4, 4, ".vlm") == 0)
        whole += avoid_vlm_extension;
    return whole;
}

std::string dialog_text(Dice& dice, size_t max_bytes) {
    static const std::vector<std::string> texts{
        "a",        "in1",     "x and y",   "not a or b", "@->",          "@circle",
        "@",        "@0",      "@\xc3\xa9", "x@",         "a@\xe9",       "\xc3\xa9t\xc3\xa9",
        " sp ace ", "q\"uote", "12",        "-3.5",       "integer",      "boolean",
        "a;b",      "pre(a)",  "[a xor b]", "%",          "\xe2\x80\xa6", ""};
    std::string s;
    // Draw 0 gives a repeated word of 300 to 5000 bytes, draw 1 gives two list texts joined, and
    // any other draw gives one list text.
    switch (dice.between(0, 5)) {
        case 0: s = long_part(dice, static_cast<size_t>(dice.between(300, 5000))); break;
        case 1: s = dice.pick(texts) + dice.pick(texts); break;
        default: s = dice.pick(texts); break;
    }
    if (s.size() > max_bytes) {
        s.resize(max_bytes);
        // A cut may split a UTF-8 character.
        while (!s.empty() && static_cast<unsigned char>(s.back()) >= 0x80) s.pop_back();
    }
    return s;
}

std::string utf8_only(const std::string& text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    std::string kept;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        // The length the lead byte announces and the range of its second
        // byte, which rules out overlong forms, surrogates and values past
        // U+10FFFF.
        size_t length = 1;
        // The second byte's range narrows for four leads: E0 needs A0..BF, ED 80..9F, F0 90..BF
        // and F4 80..8F; every later byte must be 80..BF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else if (lead >= 0x80) {
            ++i;  // a byte that begins no character
            continue;
        }
        bool whole = i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            const unsigned char c = byte(i + k);
            whole = k == 1 ? c >= low && c <= high : c >= 0x80 && c <= 0xBF;
        }
        // A bad or cut character loses only its lead, and the scan restarts at the next byte: E2
        // 82 41 keeps only 41, since 82 is then dropped as a stray byte.
        if (!whole) {
            ++i;
            continue;
        }
        kept.append(text, i, length);
        i += length;
    }
    return kept;
}

std::string resolved(const std::string& name, const ScratchPlaces& places) {
    std::string path = name;
    // "~" alone or "~user" matches neither prefix and is taken as relative, so the part check
    // below refuses it; the same holds for "$HOME" without a slash.
    if (path.compare(0, 2, "~/") == 0)
        path = places.home + path.substr(1);
    else if (path.compare(0, 6, "$HOME/") == 0)
        path = places.home + path.substr(5);
    else if (path.empty() || path[0] != '/')
        path = places.work + "/" + path;
    // The root must be followed by a slash, so a sibling that merely starts with the root's name,
    // such as root followed by "2", is refused.
    if (path.compare(0, places.root.size() + 1, places.root + "/") != 0) return "";
    std::istringstream parts(path.substr(places.root.size() + 1));
    for (std::string part; std::getline(parts, part, '/');)
        if (part == ".." || (!part.empty() && (part[0] == '~' || part[0] == '$'))) return "";
    return path;
}

}  // namespace random_gui
