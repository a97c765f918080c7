// A structural check of an Esterel v5 module as the generator lays it out,
// one construct per line: every block opened is closed by its own keyword,
// and every signal emitted, tested, awaited or renamed is declared in an
// enclosing scope (the interface, a "signal ... in" block, or the names the
// declarations section introduces: functions and constants).
#pragma once

#include <string>
#include <vector>

namespace gentest {

// Empty when the module passes; else one line per fault, with its line number.
std::vector<std::string> strl_structure_faults(const std::string& module_text);

}  // namespace gentest
