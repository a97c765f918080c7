// The command line of velmor: which road to take and, for batch
// generation, which exports to write. Pure logic, no output.
#pragma once

#include <set>

#include "Stringpp.h"
#include "export_formats.h"

namespace velmor {

extern const char* const version_text;  // "3.6.1"

struct CommandLine {
    enum Road { editor, help, version, batch, bad_option };
    Road road = editor;
    String file;  // editor: the file argument ("" when none); batch: argv[1]
    std::set<const ExportFormat*> exports;  // batch: the rows its options ask for
    String unknown;                         // bad_option: the first argument that is no option
};

// Reads argv as given, before any toolkit sees it.
CommandLine read_command_line(int argc, const char* const* argv);

// The 23 lines of the help, each with its line end.
String help_text();
// The version line and an empty line.
String version_line();
// The message for an argument that is no batch option, with its two line ends.
String unknown_option_message(const String& argument);

}  // namespace velmor
