// Small text scanners shared by the structural checks of the exports.
#pragma once

#include <string>
#include <vector>

namespace gentest {

// s without its leading and trailing blanks.
std::string trim(const std::string& s);
bool starts_with(const std::string& s, const std::string& head);
// The identifiers of a text, in order; a token that starts with a digit
// is a number, not an identifier.
std::vector<std::string> identifiers(const std::string& text);

}  // namespace gentest
