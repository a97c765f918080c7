/*
 * Turns the family table's defaults, changed by a comma list of +NAME or -NAME items, into one
 * switch per family that can be read by name or listed.
 */
#include "families.h"

#include <sstream>
#include <stdexcept>

namespace random_gui {

namespace {

// Taken from the table's size, so adding a family needs no other change.
constexpr size_t family_count = sizeof families / sizeof families[0];

size_t index_of(const std::string& name) {
    for (size_t i = 0; i < family_count; ++i)
        if (name == families[i].name) return i;
    throw std::invalid_argument("unknown event family \"" + name + "\"");
}

}  // namespace

FamilySwitches::FamilySwitches(const std::string& changes) {
    for (const Family& f : families) on_.push_back(f.on);
    std::istringstream in(changes);
    // Items apply in order, so "-all,+keys" leaves only keys on; empty items from doubled or
    // trailing commas are skipped.
    for (std::string item; std::getline(in, item, ',');) {
        if (item.empty()) continue;
        if (item[0] != '+' && item[0] != '-')
            throw std::invalid_argument("\"" + item + "\" is neither +NAME nor -NAME");
        const bool value = item[0] == '+';
        const std::string name = item.substr(1);
        if (name == "all")
            on_.assign(family_count, value);
        else
            on_[index_of(name)] = value;
    }
}

// An unknown name throws here too, not only in the constructor.
bool FamilySwitches::on(const std::string& name) const { return on_[index_of(name)]; }

std::vector<std::string> FamilySwitches::enabled() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < family_count; ++i)
        if (on_[i]) names.push_back(families[i].name);
    return names;
}

}  // namespace random_gui
