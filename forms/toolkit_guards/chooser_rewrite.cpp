#include "chooser_rewrite.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <set>
#include <vector>

namespace velmor {

namespace {

std::optional<std::string> look_up(const ChooserSurroundings::Lookup& lookup,
                                   const std::string& key) {
    if (!lookup) return std::nullopt;
    return lookup(key);
}

// The value of a part of a path (what lies between two '/'): "$NAME",
// "~" or "~user"; nothing for any other part, or when nothing is found.
std::optional<std::string> part_value(std::string_view part, const ChooserSurroundings& around) {
    if (part.empty()) return std::nullopt;
    const std::string name(part.substr(1));
    if (part[0] == '$') return look_up(around.variable, name);
    if (part[0] == '~')
        return name.empty() ? look_up(around.variable, "HOME") : look_up(around.user_home, name);
    return std::nullopt;
}

// The toolkit's expansion. It replaces a part in place and reads on from
// the start of the value it put there; its buffer then holds what was read
// before, the value and the rest, which must fit. Here the text still to
// read is a stack of pieces (a value over the rest it was put before),
// each piece but the top starting with '/', so that no part spans two.
std::optional<std::string> expanded(std::string_view name, const ChooserSurroundings& around,
                                    std::size_t limit) {
    std::string read;
    std::size_t start = 0;  // where the result starts in the buffer
    std::size_t length = name.size();
    std::deque<std::string> values;  // the pieces' storage: a deque keeps its elements in place
    std::vector<std::string_view> pieces{name};
    // The parts replaced where the reading stands: one met again there
    // leads back to itself and would be replaced for ever.
    std::set<std::string, std::less<>> replaced;
    while (!pieces.empty()) {
        std::string_view& text = pieces.back();
        if (text.empty()) {
            pieces.pop_back();
            continue;
        }
        const std::string_view part = text.substr(0, text.find('/'));
        std::optional<std::string> value = part_value(part, around);
        if (!value) {
            const std::size_t kept = std::min(text.size(), part.size() + 1);
            read.append(text.substr(0, kept));
            text.remove_prefix(kept);
            replaced.clear();
            continue;
        }
        if (!replaced.emplace(part).second) return std::nullopt;
        if (!value->empty() && value->front() == '/') start = read.size();
        // One '/' at the end of a value is dropped.
        if (!value->empty() && value->back() == '/') value->pop_back();
        length = length - part.size() + value->size();
        if (length > limit) return std::nullopt;
        text.remove_prefix(part.size());
        values.push_back(std::move(*value));
        pieces.emplace_back(values.back());
    }
    return read.substr(start);
}

// The toolkit's absolute form before its buffer cuts it.
std::string absolute_whole(std::string_view name, const std::optional<std::string>& folder) {
    if ((!name.empty() && (name[0] == '/' || name[0] == '|')) || !folder) return std::string(name);
    std::size_t end = folder->size();
    if (end > 0 && (*folder)[end - 1] == '/') --end;
    // Leading "./" go, and each "../" takes the last part off the folder
    // while it has one; a lone "." goes too.
    std::string_view rest = name;
    while (!rest.empty() && rest[0] == '.') {
        const char second = rest.size() > 1 ? rest[1] : '\0';
        if (second == '.') {
            if (rest.size() < 3 || rest[2] != '/') break;
            const std::size_t slash = end == 0 ? std::string::npos : folder->rfind('/', end - 1);
            if (slash == std::string::npos) break;
            end = slash;
            rest.remove_prefix(3);
        } else if (second == '/') {
            rest.remove_prefix(2);
        } else {
            if (second == '\0') rest.remove_prefix(1);
            break;
        }
    }
    std::string whole = folder->substr(0, end);
    whole += '/';
    whole += rest;
    return whole;
}

}  // namespace

std::optional<std::string> current_folder(std::size_t limit) {
    std::string folder(limit + 1, '\0');
    if (!getcwd(folder.data(), folder.size())) return std::nullopt;
    folder.resize(folder.find('\0'));
    return folder;
}

ChooserSurroundings system_surroundings(std::size_t limit, bool has_folder) {
    ChooserSurroundings around;
    around.variable = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
    around.user_home = [](const std::string& user) -> std::optional<std::string> {
        const passwd* entry = getpwnam(user.c_str());
        if (!entry || !entry->pw_dir) return std::nullopt;
        return std::string(entry->pw_dir);
    };
    around.current_folder = current_folder(limit);
    around.has_folder = has_folder;
    return around;
}

std::string absolute_name(std::string_view name, const std::optional<std::string>& current_folder,
                          std::size_t limit) {
    std::string whole = absolute_whole(name, current_folder);
    if (whole.size() > limit) whole.resize(limit);
    return whole;
}

std::optional<std::string> rewritten_name(std::string_view name, const ChooserSurroundings& around,
                                          std::size_t limit) {
    name = name.substr(0, name.find('\0'));
    if (name.size() > limit) return std::nullopt;
    if (name.empty()) return std::string();
    std::string built(name);
    if (name.find_first_of("~$") != std::string_view::npos) {
        std::optional<std::string> expansion = expanded(name, around, limit);
        if (!expansion) return std::nullopt;
        // An expanded name is made absolute whether the chooser shows a
        // folder or not; an empty one is not.
        if (expansion->empty()) return expansion;
        built = std::move(*expansion);
    } else if (name[0] == '/') {
        return built;
    } else if (!around.has_folder) {
        // Left relative; but the chooser goes to the name's folder part, or
        // to the name when it is a folder, and makes that absolute then.
        const std::size_t slash = name.rfind('/');
        for (const std::string_view place : {name, name.substr(0, slash)})
            if (absolute_whole(place, around.current_folder).size() > limit) return std::nullopt;
        return built;
    }
    std::string absolute = absolute_whole(built, around.current_folder);
    if (absolute.size() > limit) return std::nullopt;
    return absolute;
}

}  // namespace velmor
