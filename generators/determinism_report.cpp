/*
 * Builds the report sentences declared in determinism_report.h from its text constants. Each state
 * finding is a heading line holding the state's label, followed by one sentence that carries the
 * cover text. too_large_reason turns a stop cause into a one-line reason built from the current
 * limits.
 */
#include "determinism_report.h"

#include <string>

#include "bddpp.h"
#include "determinism_check.h"

namespace velmor::determinism {

namespace {

// The heading ends with its own line end, so the finding sentence after it starts a new line.
String heading(const String& label) { return heading_start + label + heading_end + "\n"; }

}  // namespace

String parse_error_line(const String& condition) { return parse_error + condition + "\n"; }

String not_defined_finding(const String& label, const String& cover) {
    return heading(label) + not_defined + cover + "\n";
}

String several_finding(const String& label, const String& cover) {
    // Two line ends here: one ends the sentence and one leaves an empty line after it.
    // not_defined_finding ends with a single line end.
    return heading(label) + several + cover + "\n\n";
}

String too_large_reason(check_stop why) {
    switch (why) {
        case check_stop::nodes:
            return "its conditions need more than " + std::to_string(bdd_node_limit) +
                   " decision diagram nodes";
        case check_stop::variables:
            return "it has more than " + std::to_string(bdd_variable_limit) +
                   " inputs, locals and pres";
        case check_stop::memory:
            // Shifting right by 20 divides the byte budget by 2^20 and truncates, so the MiB count
            // rounds down; a budget of 1.5 MiB would read as 1.
            return "its conditions need more than " +
                   std::to_string(velmor::determinism_memory_budget >> 20) + " MiB of memory";
        case check_stop::memory_exhausted: return "the memory ran out";
        case check_stop::products:
            return "a cover of its conditions needs more than " +
                   std::to_string(bddpp_manager::Max_number_of_terms()) + " products";
        case check_stop::report:
            return "its report needs more than " +
                   std::to_string(velmor::determinism_memory_budget >> 20) + " MiB of memory";
        // none and stopped fall out of the switch to the empty string below, since neither is a
        // size reason.
        case check_stop::none:
        case check_stop::stopped: break;
    }
    return "";
}

}  // namespace velmor::determinism
