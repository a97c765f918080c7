// A structural check of a Light Esterel program as the generator lays it
// out, one construct per line: the data section and every module are
// closed ("end data", "end"), each interface block ends with ";", a module
// is either a run of sub-modules joined by "||" (each defined in the file)
// or an automaton followed by its transitions, every state a transition
// names is a state of its module, every signal a condition tests is an
// input, local or pre of its module (or a function or constant of the data
// section), and every signal an action emits is an output or local of its
// module.
#pragma once

#include <string>
#include <vector>

namespace gentest {

// Empty when the program passes; else one line per fault, with its line number.
std::vector<std::string> le_structure_faults(const std::string& program_text);

}  // namespace gentest
