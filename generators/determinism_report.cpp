#include "determinism_report.h"

namespace velmor::determinism {

namespace {

String heading(const String& label) { return heading_start + label + heading_end + "\n"; }

}  // namespace

String parse_error_line(const String& condition) { return parse_error + condition + "\n"; }

String not_defined_finding(const String& label, const String& cover) {
    return heading(label) + not_defined + cover + "\n";
}

String several_finding(const String& label, const String& cover) {
    return heading(label) + several + cover + "\n\n";
}

}  // namespace velmor::determinism
