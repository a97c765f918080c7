// The sentences of the determinism report: written by the two determinism
// checks, shown by the editor, read back by the tests.
#pragma once

#include "Stringpp.h"

namespace velmor::determinism {

// The whole report on a chart without model kind.
inline constexpr char undefined_model[] = "Automaton Model undefined ...";
// What the editor shows when the check finds nothing.
inline constexpr char no_error[] = "No error detected ...";
// Begins the line of a condition that does not parse; its text follows.
inline constexpr char parse_error[] = "PARSING ERROR about transition :";
// The heading line of a state's finding is heading_start, the state's
// label and heading_end; one of the two findings follows, with the cover
// text of the values it is about.
inline constexpr char heading_start[] = "ERROR: in state ";
inline constexpr char heading_end[] = " :";
inline constexpr char not_defined[] = "  behavior not defined when ";
inline constexpr char several[] = "  several behaviors possible when ";

// Why a check stopped before its end: the chart is too large for its
// decision diagrams or its report for the memory budget, or the user
// stopped it (determinism_check.h).
enum class check_stop {
    none,
    nodes,
    variables,
    memory,
    memory_exhausted,
    products,
    report,
    stopped
};
// What the editor shows for a chart too large, above the reason.
inline constexpr char too_large[] = "Chart too large to check ...";
// The reason, one line without a line end:
//   nodes             "its conditions need more than 1048576 decision diagram nodes"
//   variables         "it has more than 4096 inputs, locals and pres"
//   memory            "its conditions need more than 512 MiB of memory"
//   memory_exhausted  "the memory ran out"
//   products          "a cover of its conditions needs more than 1000000 products"
//   report            "its report needs more than 512 MiB of memory"
// (none and stopped: "").
String too_large_reason(check_stop why);
// What the editor shows while a check runs longer than a moment, and once
// the user has stopped it.
inline constexpr char checking[] = "Checking determinism ...";
inline constexpr char stopped[] = "Determinism check stopped ...";

// The line of a condition that does not parse.
String parse_error_line(const String& condition);
// A state none of whose transitions is enabled for the values `cover`.
String not_defined_finding(const String& label, const String& cover);
// A state two of whose transitions are enabled together for `cover`; an
// empty line follows.
String several_finding(const String& label, const String& cover);

}  // namespace velmor::determinism
